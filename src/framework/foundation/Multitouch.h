#pragma once
// Switches multi-touch input on or off when created.
#include "engine/core/Component.h"

namespace Quillomar {

class Multitouch : public engine::Component {
public:
    // Scene data.
    bool _multiTouchEnabled = false;

protected:
    void Awake() override;
};

}  // namespace Quillomar
