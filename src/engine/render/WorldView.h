#pragma once
// How the world maps onto the game view while drawing: through Camera::main(), or with no
// camera one world unit per screen pixel from the bottom-left corner, as pointer input does.
#include "engine/util/Math.h"

namespace engine {

struct WorldView {
    Vector2 origin;           // screen point of the world origin
    float pixelsPerUnit = 1;  // screen pixels per world unit

    static WorldView Current();
    Vector2 ToScreen(Vector3 world) const { return origin + world.xy() * pixelsPerUnit; }
};

}  // namespace engine
