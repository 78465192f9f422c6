#pragma once
// The game view fills the whole window's output, whatever its shape; window points map into it.
#include "engine/util/Math.h"

namespace engine {

class WindowView {
public:
    // A window point (SDL's window coordinates, origin at the top left) as a point of the game
    // view, origin at its bottom left. `windowSize` and `outputSize` differ on high-DPI screens.
    static Vector2 ToView(Vector2 window, Vector2 windowSize, Vector2 outputSize);
};

}  // namespace engine
