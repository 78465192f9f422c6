#pragma once
// Pieces most scenes share.
#include "engine/util/Math.h"

namespace engine {
class Camera;
}

namespace app::scenes {

// The main camera: the 16:9 play area whole, and more of the world on a screen of another shape.
engine::Camera* MakeCamera(engine::Color background);

}  // namespace app::scenes
