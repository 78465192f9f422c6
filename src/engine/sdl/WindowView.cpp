/*
 * Scales each axis by output over window size, then flips y; an empty window scales by 1.
 */
#include "WindowView.h"

namespace engine {

Vector2 WindowView::ToView(Vector2 window, Vector2 windowSize, Vector2 outputSize) {
    float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1;
    float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1;
    return {window.x * sx, outputSize.y - window.y * sy};
}

}  // namespace engine
