#pragma once
// A spinner: turns its object about the screen normal at a steady speed.
#include "engine/core/Component.h"

namespace Quillomar::CrossPromo {

class LocalRotateUI : public engine::Component {
public:
    float rotationSpeed = -200;  // degrees a second

protected:
    void Update() override;
};

}  // namespace Quillomar::CrossPromo
