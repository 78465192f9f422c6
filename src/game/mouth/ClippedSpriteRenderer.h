#pragma once
// A sprite renderer drawn only inside the oval of another renderer: the rinse water shows inside
// the mouth and never on the lips or below them, however low its level puts it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Math.h"

namespace game {

class ClippedSpriteRenderer : public engine::SpriteRenderer {
public:
    // The part inside the oval is one textured mesh: a strip of rows between the oval's sides,
    // spaced evenly around the oval, so the edge is smooth and costs about one sprite.
    static constexpr int kOvalSegments = 48;  // rows from the bottom of the oval to its top

    // Scene data. Without clipTo nothing is clipped.
    engine::Ref<engine::SpriteRenderer> clipTo;
    // The oval |x/a|^n + |y/b|^n <= 1 centred in clipTo's drawn bounds, its half sizes a and b
    // as fractions of the half bounds, n the roundness (2 an ellipse, higher is boxier).
    engine::Vector2 clipHalfSize{1, 1};
    float clipRoundness = 2;

    void Draw() override;

private:
    // Kept between frames, so drawing allocates nothing once warm.
    std::vector<float> rows_;
    std::vector<engine::MeshVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace game
