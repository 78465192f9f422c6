#pragma once
// A snapping list with one panel per listed language, in the list's order: it starts on the
// current language, and centring a panel switches to its language.
#include "ScrollSelector.h"

namespace Quillomar {

class LanguageSelector : public ScrollSelector {
protected:
    void Awake() override;
    void PanelCentered(int curPanel, int prevPanel) override;
};

}  // namespace Quillomar
