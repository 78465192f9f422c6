#pragma once
// Moves its rectangle to another anchored position while the screen stands upright (taller than
// wide), and back when it lies: a corner button that shares its row with others on a wide screen
// steps out of their way on a narrow one. The wide position is the one it has when it wakes.
#include "engine/core/Component.h"
#include "engine/util/Math.h"

namespace engine {

class PortraitPlacement : public Component {
public:
    Vector2 portraitPosition;  // anchored position on an upright screen

    void Awake() override;
    void LateUpdate() override;

private:
    Vector2 landscapePosition_;
};

}  // namespace engine
