#pragma once
// Draws a sprite at its object's transform (position, rotation, scale) among the world's
// sprites, tinted by a colour whose alpha fades it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class SpriteRenderer : public Component, public WorldDrawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The drawn sprite's extent in the world (rotation included); empty without a sprite.
    Rect bounds() const;

    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }
    void Draw() override;

protected:
    // Where Draw puts the sprite on screen and how (with the flips a negative scale adds); only
    // with a sprite.
    Placement ScreenPlacement() const;
    SpriteStyle ScreenStyle() const;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
