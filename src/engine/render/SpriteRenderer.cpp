/*
 * Turns a sprite and its object's transform into the placement and style that Graphics draws.
 * FootprintOf gives the unrotated rectangle in world units; bounds rotates its corners, while
 * ScreenPlacement maps it to the screen and passes the rotation on. A negative scale has to be
 * handled in both halves: the placement mirrors the pivot and the style mirrors the image.
 */
#include "SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/WorldView.h"

namespace engine {

namespace {

// The sprite's rectangle in world units around the transform's position, before rotation, with
// the pivot and flips a negative scale implies.
struct Footprint {
    Rect rect;
    Vector2 pivot;
    bool mirrorX, mirrorY;
};

Footprint FootprintOf(const Sprite& sprite, const Transform& t) {
    Vector3 scale = t.lossyScale();
    Vector2 size{sprite.size().x * std::abs(scale.x), sprite.size().y * std::abs(scale.y)};
    Vector2 pivot = sprite.pivot();
    bool mirrorX = scale.x < 0, mirrorY = scale.y < 0;
    // A pivot at 0.25 becomes 0.75, so the rectangle reaches as far to the left of the position as
    // it did to the right, as a mirror image would.
    if (mirrorX) pivot.x = 1 - pivot.x;
    if (mirrorY) pivot.y = 1 - pivot.y;
    Vector2 at = t.position().xy();
    return {{at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y},
            pivot,
            mirrorX,
            mirrorY};
}

}  // namespace

Rect SpriteRenderer::bounds() const {
    if (!sprite_) return {};
    const Transform& t = *transform();
    Footprint f = FootprintOf(*sprite_, t);
    Vector2 pivot = f.rect.At(f.pivot);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner : {f.rect.min(), f.rect.max(), Vector2{f.rect.x, f.rect.yMax()},
                           Vector2{f.rect.xMax(), f.rect.y}}) {
        // A 2 by 1 sprite turned 90 degrees about its centre gives a box 1 wide and 2 high.
        Vector2 p = pivot + RotateZ(corner - pivot, t.rotation()).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Placement SpriteRenderer::ScreenPlacement() const {
    const Transform& t = *transform();
    Footprint f = FootprintOf(*sprite_, t);
    WorldView view = WorldView::Current();
    Vector2 at = view.ToScreen(f.rect.min());
    Rect screen{at.x, at.y, f.rect.width * view.pixelsPerUnit, f.rect.height * view.pixelsPerUnit};
    return {screen, f.pivot, t.rotation()};
}

SpriteStyle SpriteRenderer::ScreenStyle() const {
    Vector3 scale = transform()->lossyScale();
    // Two flips cancel out: flipX with a scale.x of -1 draws the image unmirrored. flipX alone
    // mirrors it within the same rectangle, as the pivot follows only the scale.
    return {.color = color_, .flipX = flipX_ != (scale.x < 0), .flipY = flipY_ != (scale.y < 0)};
}

void SpriteRenderer::Draw() {
    // The sprite check must come first, because ScreenPlacement dereferences the sprite.
    if (!sprite_ || color_.a <= 0) return;
    Graphics::DrawSprite(*sprite_, ScreenPlacement(), ScreenStyle());
}

}  // namespace engine
