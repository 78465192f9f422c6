#pragma once
// Keeps its rectangle, a child of a root canvas, on the screen's safe area, so buttons anchored
// inside it stay clear of notches and rounded corners on any device.
#include "engine/core/Component.h"
#include "engine/core/Screen.h"

namespace engine {

class SafeArea : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    void Fit();
    SafeInsets fitted_;
};

}  // namespace engine
