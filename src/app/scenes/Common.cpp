/*
 * Gives scenes an orthographic camera and an endless squash-and-stretch tween.
 */
#include "Common.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace app::scenes {

engine::Camera* MakeCamera(engine::Color background) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = background;
    return camera;
}

void Wobble(engine::Transform* picture, float amount, float seconds, float phase) {
    engine::Vector3 rest = picture->localScale();
    // Width shrinks as height grows: amount 0.1 takes a rest scale of (2, 2) to (1.8, 2.2).
    engine::Vector3 stretched{rest.x * (1 - amount), rest.y * (1 + amount), rest.z};
    // Phase is a share of one swing: 0.5 with seconds 2 delays the start by 1 second.
    engine::Tweens::Scale(picture, stretched, seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(phase * seconds);
}

}  // namespace app::scenes
