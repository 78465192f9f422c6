#pragma once
// Drives the Camera on its object towards the live VirtualCamera, in LateUpdate. The brain's
// first LateUpdate cuts to the live one, so a scene starts framed; every later change of the live
// virtual camera (priorities changed, one enabled, disabled or destroyed) starts a new blend from
// wherever the camera is then. A blend eases position and orthographic size with smoothstep
// (3t^2 - 2t^3) over defaultBlendTime seconds of game time, following the target if it moves.
// The camera keeps its own z.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/util/Math.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
public:
    float defaultBlendTime = 2;

    VirtualCamera* activeVirtualCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }

    // The blend's ease over t in [0, 1].
    static float Ease(float t);

    void LateUpdate() override;

private:
    void StartBlend(const Camera& camera);

    Ref<VirtualCamera> live_;
    bool updated_ = false;
    bool blending_ = false;
    double blendStart_ = 0;
    Vector3 fromPosition_;
    float fromSize_ = 0;
    bool warned_ = false;
};

}  // namespace engine
