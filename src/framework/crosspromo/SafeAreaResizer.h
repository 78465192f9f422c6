#pragma once
// Keeps its rectangle on the device's safe area (clear of notches and rounded corners),
// following changes; without a rectangle it reports itself and goes.
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace Quillomar::CrossPromo {

class SafeAreaResizer : public engine::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
    engine::Rect applied_{-1, -1, -1, -1};
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace Quillomar::CrossPromo
