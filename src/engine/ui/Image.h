#pragma once
// A sprite in the rectangle, or a plain colour quad when there is none. `fillAmount` below 1
// shows only the left part (a horizontal fill, as progress bars use); `uvRect` picks the part
// of the sprite drawn; `preserveAspect` fits the sprite inside the rectangle without stretching.
#include <memory>

#include "Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    // 0..1 from the sprite's bottom-left corner.
    Rect uvRect{0, 0, 1, 1};
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    float preferredSize(int axis) const override;
    void Draw(float groupAlpha) override;

private:
    // The part of the rectangle the sprite covers, with its aspect kept.
    Rect FitAspect(Rect r) const;

    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
