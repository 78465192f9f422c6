#pragma once
// Pieces most scenes share.
#include "engine/util/Math.h"

namespace engine {
class Camera;
}

namespace app::scenes {

// The main camera, framing the 16:9 world of the game.
engine::Camera* MakeCamera(engine::Color background);

}  // namespace app::scenes
