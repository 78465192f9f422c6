/*
 * Moves one reused particle system to the world point of each press and plays it there.
 */
#include "TouchParticleEmiter.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"

namespace game {

void TouchParticleEmiter::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !_ParticleSystem) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 at = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // Only x and y come from the conversion; z is fixed at 0 so the burst stays in that plane.
    _ParticleSystem->transform()->SetPosition({at.x, at.y, 0});
    _ParticleSystem->Play(true);
}

void TouchParticleEmiter::Validate() const {
    Require(_ParticleSystem, "_ParticleSystem");
}

}  // namespace game
