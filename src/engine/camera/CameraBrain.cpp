/*
 * Each LateUpdate copies the live virtual camera's position and size onto the real Camera, or
 * mixes them with values saved when the live one last changed. The change shows up as a difference
 * between VirtualCamera::Live() and live_, and StartBlend has to read the camera before this
 * frame's result is written to it.
 */
#include "CameraBrain.h"

#include "Camera.h"
#include "VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"

namespace engine {

float CameraBrain::Ease(float t) {
    t = Clamp01(t);
    // For example, t = 0.25 gives 0.0625 * 2.5, about 0.156.
    return t * t * (3 - 2 * t);
}

void CameraBrain::StartBlend(const Camera& camera) {
    blending_ = defaultBlendTime > 0;
    blendStart_ = Time::timeAsDouble();
    fromPosition_ = camera.transform()->position();
    fromSize_ = camera.orthographicSize;
}

void CameraBrain::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        if (!warned_) Log::Warning("CameraBrain on {0} has no Camera", gameObject()->name());
        warned_ = true;
        return;
    }
    VirtualCamera* live = VirtualCamera::Live();
    if (live != live_.get()) {
        live_ = live;
        if (updated_) StartBlend(*camera);
    }
    // Set even when nothing is live, so a virtual camera enabled later is blended to rather than
    // cut to.
    updated_ = true;
    if (!live) return;

    Vector3 position = live->transform()->position();
    float size = live->orthographicSize;
    if (blending_) {
        float t = float((Time::timeAsDouble() - blendStart_) / defaultBlendTime);
        // Summed frame times land a hair short of the blend time.
        if (t >= 1 - 1e-5f) {
            blending_ = false;
        } else {
            float e = Ease(t);
            position = Vector3::Lerp(fromPosition_, position, e);
            size = Lerp(fromSize_, size, e);
        }
    }
    position.z = camera->transform()->position().z;
    camera->transform()->SetPosition(position);
    camera->orthographicSize = size;
}

}  // namespace engine
