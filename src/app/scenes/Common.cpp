#include "Common.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace app::scenes {

engine::Camera* MakeCamera(engine::Color background) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = background;
    return camera;
}

}  // namespace app::scenes
