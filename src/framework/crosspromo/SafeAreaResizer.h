#pragma once
// Keeps its rectangle on the device's safe area (clear of notches and rounded corners),
// following changes, as the engine's safe area does; without a rectangle it reports itself and
// goes.
#include "engine/ui/SafeArea.h"

namespace Quillomar::CrossPromo {

class SafeAreaResizer : public engine::SafeArea {
protected:
    void Awake() override;
};

}  // namespace Quillomar::CrossPromo
