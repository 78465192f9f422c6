/*
 * Draws the sprite as a mesh cut to an oval, working in screen units. Draw takes the oval from
 * clipTo, finds the heights it shares with the sprite and lists rows between them. Each row gives
 * a left and a right vertex, and two triangles join it to the next row.
 */
#include "ClippedSpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/WorldView.h"

namespace game {

namespace {

// |v|^e with the sign of v.
float SignedPow(float v, float e) {
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off
    // and put back.
    return std::copysign(std::pow(std::fabs(v), e), v);
}

}  // namespace

void ClippedSpriteRenderer::Draw() {
    if (!clipTo) {
        SpriteRenderer::Draw();
        return;
    }
    if (!engine::Graphics::drawing() || !sprite() || color().a <= 0) return;
    engine::Rect bounds = clipTo->bounds();
    engine::WorldView view = engine::WorldView::Current();
    engine::Vector2 centre = view.ToScreen(engine::Vector3(bounds.center()));
    float a = bounds.width / 2 * clipHalfSize.x * view.pixelsPerUnit;
    float b = bounds.height / 2 * clipHalfSize.y * view.pixelsPerUnit;
    if (a <= 0 || b <= 0) return;
    const float n = std::max(clipRoundness, 1.0f);
    auto halfWidth = [&](float y) {
        // The cap keeps t at 1 or below, so the outer pow never gets a negative base. With n = 2,
        // a = 100, b = 50 and y 30 from the centre, t is 0.6 and the half width 80.
        float t = std::min(std::fabs(y - centre.y), b) / b;
        return a * std::pow(1 - std::pow(t, n), 1 / n);
    };
    // Only the rows the water itself covers.
    engine::Rect own = SpriteRenderer::bounds();
    engine::Vector2 ownMin = view.ToScreen(own.min()), ownMax = view.ToScreen(own.max());
    float low = std::max(centre.y - b, ownMin.y), top = std::min(centre.y + b, ownMax.y);
    if (top <= low) return;
    // Rows at even steps of the angle round the oval: close together where its sides curve fast.
    rows_.clear();
    rows_.push_back(low);
    for (int k = 1; k < kOvalSegments; ++k) {
        float angle = engine::kPi * (float(k) / kOvalSegments - 0.5f);
        // With n = 2, k = 12 stands for -45 degrees and gives a row about 0.707 b below the
        // centre; k = 24 gives the centre itself.
        float y = centre.y + b * SignedPow(std::sin(angle), 2 / n);
        if (y > low && y < top) rows_.push_back(y);
    }
    rows_.push_back(top);

    engine::Placement where = ScreenPlacement();
    engine::SpriteStyle style = ScreenStyle();
    const engine::Rect& r = where.rect;
    engine::Vector2 pivot = r.At(where.pivot);
    auto uvOf = [&](engine::Vector2 p) {
        // The rows lie level on the screen while the sprite may be turned, so the point is turned
        // back about the pivot before it is measured against the unrotated rectangle.
        engine::Vector2 q = pivot + engine::RotateZ(p - pivot, -where.rotation).xy();
        float u = std::clamp((q.x - r.x) / r.width, 0.0f, 1.0f);
        float v = std::clamp(1 - (q.y - r.y) / r.height, 0.0f, 1.0f);
        return engine::Vector2{style.flipX ? 1 - u : u, style.flipY ? 1 - v : v};
    };
    vertices_.clear();
    indices_.clear();
    for (float y : rows_) {
        float half = halfWidth(y);
        float left = std::clamp(centre.x - half, ownMin.x, ownMax.x);
        // With left as the lower limit, a row that misses the sprite sideways shrinks to zero
        // width instead of turning inside out.
        float right = std::clamp(centre.x + half, left, ownMax.x);
        for (float x : {left, right}) vertices_.push_back({{x, y}, uvOf({x, y})});
    }
    for (int row = 0; row + 1 < int(rows_.size()); ++row) {
        int i = row * 2;
        // Row 0 uses vertices 0 and 1, row 1 uses 2 and 3, giving the triangles 0, 1, 3 and 0, 3,
        // 2.
        for (int corner : {i, i + 1, i + 3, i, i + 3, i + 2}) indices_.push_back(corner);
    }
    engine::Graphics::DrawSpriteMesh(*sprite(), r.width, vertices_, indices_, style.color);
}

}  // namespace game
