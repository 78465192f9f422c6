/*
 * Fits the 16:9 view into an output and maps window points, scaled to output pixels, into that
 * view.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

Rect Letterbox::Fit(int outputWidth, int outputHeight) {
    int64_t w = std::max(outputWidth, 1), h = std::max(outputHeight, 1);
    // Integer arithmetic, halves rounded up, so every platform gets the same view.
    if (w * kAspectHeight > h * kAspectWidth) {
        // An output of 1000 by 500 gives 16009 / 18 = 889 pixels of width and a left bar of 55.
        int64_t width = (h * kAspectWidth * 2 + kAspectHeight) / (kAspectHeight * 2);
        return {float((w - width) / 2), 0, float(width), float(h)};
    }
    int64_t height = (w * kAspectHeight * 2 + kAspectWidth) / (kAspectWidth * 2);
    return {0, float((h - height) / 2), float(w), float(height)};
}

Vector2 Letterbox::WindowToView(Vector2 window, Vector2 windowSize, Vector2 outputSize,
                                const Rect& view) {
    float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1;
    float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1;
    Vector2 output{window.x * sx, window.y * sy};
    // Flips y, so the view's top edge gives view.height.
    return {output.x - view.x, view.height - (output.y - view.y)};
}

}  // namespace engine
