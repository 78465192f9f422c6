#pragma once
// A framing the CameraBrain can blend the real camera to: this object's position and an
// orthographic size. The enabled one with the highest priority is live.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class VirtualCamera : public Component {
public:
    int priority = 10;
    float orthographicSize = 5;

    // The highest priority among the enabled ones; a tie goes to the one enabled last.
    static VirtualCamera* Live();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
