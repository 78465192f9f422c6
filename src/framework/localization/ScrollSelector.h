#pragma once
// Base of the choosers that sit on a snapping panel list: it hears which panel was centred.
#include "engine/core/Ref.h"
#include "engine/ui/ScrollSnap.h"

namespace Quillomar {

class ScrollSelector : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ScrollSnap> scroll;
    void Validate() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void PanelCentered(int curPanel, int prevPanel) = 0;
};

}  // namespace Quillomar
