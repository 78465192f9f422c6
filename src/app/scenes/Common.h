#pragma once
// Pieces most scenes share.
#include "engine/util/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace app::scenes {

// The main camera: the 16:9 play area whole, and more of the world on a screen of another shape.
engine::Camera* MakeCamera(engine::Color background);
// The studio's splash look, with its bouncing logo: the splash shows it, and the loader that
// follows shows it too, so nothing flashes between them.
void BuildBrand(engine::Transform* canvas);
// A slow squash and stretch, forever, so a picture on a screen that waits looks alive; `phase`
// (0..1) starts it part way, to set neighbours apart.
void Wobble(engine::Transform* picture, float amount, float seconds, float phase = 0);

}  // namespace app::scenes
