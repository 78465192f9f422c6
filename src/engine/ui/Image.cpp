/*
 * Draws a sprite or a plain quad, and reports the sprite's pixel size as its preferred size.
 * Drawing first fits the aspect, then cuts to the fill amount, then places the result on screen.
 */
#include "Image.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    bool resized = !sprite || !sprite_ || sprite->pixelSize() != sprite_->pixelSize();
    sprite_ = std::move(sprite);
    // Only the size matters to layouts.
    if (resized) SetLayoutDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    auto* rect = rectTransform();
    rect->SetSizeWithCurrentAnchors(0, sprite_->pixelSize().x);
    rect->SetSizeWithCurrentAnchors(1, sprite_->pixelSize().y);
}

float Image::preferredSize(int axis) const {
    return sprite_ ? Along(sprite_->pixelSize(), axis) : 0;
}

Rect Image::FitAspect(Rect r) const {
    Vector2 size = sprite_->pixelSize();
    if (size.x <= 0 || size.y <= 0 || uvRect.width <= 0 || uvRect.height <= 0) return r;
    if (r.width <= 0 || r.height <= 0) return r;
    // The aspect is that of the part shown: half the width of a 200 by 100 sprite counts as 1.
    float spriteAspect = (size.x * uvRect.width) / (size.y * uvRect.height);
    Vector2 pivot = rectTransform()->pivot();
    if (r.width / r.height > spriteAspect) {
        float width = r.height * spriteAspect;
        // The spare width is split by the pivot, which keeps the pivot point in place: 300
        // narrowed to 100 at pivot 0.5 shifts x by 100.
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    } else {
        float height = r.width / spriteAspect;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    }
    return r;
}

void Image::Draw(float groupAlpha) {
    Color color = DrawColor(groupAlpha);
    if (color.a <= 0 || fillAmount_ <= 0) return;
    Rect r = rectTransform()->rect();
    if (sprite_ && preserveAspect) r = FitAspect(r);
    Rect uv = uvRect;
    // Rectangle and texture part are cut by the same fraction, so a partial fill crops the sprite
    // instead of squeezing it.
    r.width *= fillAmount_;
    uv.width *= fillAmount_;
    if (r.width <= 0 || r.height <= 0) return;
    Placement where = PlacementOf(r);
    if (sprite_)
        Graphics::DrawSprite(*sprite_, where, {.color = color, .uv = uv});
    else
        Graphics::FillRect(where, color);
}

}  // namespace engine
