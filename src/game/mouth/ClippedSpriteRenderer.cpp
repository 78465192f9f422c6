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
    auto halfWidth = [&](float y) {
        float t = std::min(std::fabs(y - centre.y), b) / b;
        return a * std::pow(1 - std::pow(t, clipRoundness), 1 / clipRoundness);
    };
    // Only the rows the water itself covers.
    engine::Rect own = SpriteRenderer::bounds();
    float low = std::max(std::floor(centre.y - b), std::floor(view.ToScreen({0, own.y, 0}).y));
    float top = std::min(std::ceil(centre.y + b), std::ceil(view.ToScreen({0, own.yMax(), 0}).y));
    for (float y = low; y < top;) {
        float band = kBandPixels;
        while (band < kMaxBandPixels &&
               std::fabs(halfWidth(y + band * 2) - halfWidth(y)) < kSideStepPixels)
            band *= 2;
        band = std::min(band, top - y);
        // Each strip is as wide as the narrower of its two edges, so it stays inside the oval.
        float half = std::min(halfWidth(y), halfWidth(y + band));
        if (half > 0) {
            float left = std::round(centre.x - half), right = std::round(centre.x + half);
            engine::Graphics::PushClip({left, y, right - left, band});
            SpriteRenderer::Draw();
            engine::Graphics::PopClip();
        }
        y += band;
    }
}

}  // namespace game
