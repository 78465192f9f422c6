#pragma once
// A sprite renderer drawn only inside the oval of another renderer: the rinse water shows inside
// the mouth and never on the lips or below them, however low its level puts it.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Math.h"

namespace game {

class ClippedSpriteRenderer : public engine::SpriteRenderer {
public:
    // The oval is drawn as a stack of clipped strips on whole pixel rows: low strips where its
    // sides curve fast, tall ones where they are nearly upright.
    static constexpr float kBandPixels = 3;         // the lowest strip
    static constexpr float kMaxBandPixels = 48;     // the tallest
    static constexpr float kSideStepPixels = 1.5f;  // how far a side may move within one strip

    // Scene data. Without clipTo nothing is clipped.
    engine::Ref<engine::SpriteRenderer> clipTo;
    // The oval |x/a|^n + |y/b|^n <= 1 centred in clipTo's drawn bounds, its half sizes a and b
    // as fractions of the half bounds, n the roundness (2 an ellipse, higher is boxier).
    engine::Vector2 clipHalfSize{1, 1};
    float clipRoundness = 2;

    void Draw() override;
};

}  // namespace game
