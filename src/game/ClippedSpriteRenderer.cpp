#include "ClippedSpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/WorldView.h"

namespace game {

void ClippedSpriteRenderer::Draw() {
    if (!clipTo) {
        SpriteRenderer::Draw();
        return;
    }
    if (!engine::Graphics::drawing()) return;
    engine::Rect bounds = clipTo->bounds();
    engine::WorldView view = engine::WorldView::Current();
    engine::Vector2 centre = view.ToScreen(engine::Vector3(bounds.center()));
    float a = bounds.width / 2 * clipHalfSize.x * view.pixelsPerUnit;
    float b = bounds.height / 2 * clipHalfSize.y * view.pixelsPerUnit;
    if (a <= 0 || b <= 0) return;
    // The oval as a stack of thin strips on whole pixel rows (so strips neither overlap nor
    // leave gaps), each as wide as the oval is at its middle.
    float top = std::ceil(centre.y + b);
    for (float y = std::floor(centre.y - b); y < top; y += kBandPixels) {
        float mid = std::min(std::fabs(y + kBandPixels / 2 - centre.y), b) / b;
        float half = a * std::pow(1 - std::pow(mid, clipRoundness), 1 / clipRoundness);
        if (half <= 0) continue;
        engine::Graphics::PushClip({std::round(centre.x - half), y,
                                    std::round(centre.x + half) - std::round(centre.x - half),
                                    kBandPixels});
        SpriteRenderer::Draw();
        engine::Graphics::PopClip();
    }
}

}  // namespace game
