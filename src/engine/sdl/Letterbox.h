#pragma once
// The game view inside a window: the largest rectangle of the game's aspect, centred, with bars
// on the other sides; and window points mapped into it.
#include "engine/render/Rect.h"
#include "engine/util/Math.h"

namespace engine {

class Letterbox {
public:
    // The game's aspect, 16:9.
    static constexpr int kAspectWidth = 16, kAspectHeight = 9;

    // In whole output pixels, origin at the top left (as SDL's viewport).
    static Rect Fit(int outputWidth, int outputHeight);
    // A window point (SDL's window coordinates, origin at the top left) as a point of the game
    // view, origin at its bottom left. `windowSize` and `outputSize` differ on high-DPI screens.
    // Points on the bars fall outside the view.
    static Vector2 WindowToView(Vector2 window, Vector2 windowSize, Vector2 outputSize,
                                const Rect& view);
};

}  // namespace engine
