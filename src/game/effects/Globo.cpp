/*
 * Gives a balloon a random picture and an endless upward tween, whose update callback destroys it
 * once it is above the screen. A tap only hides it and stops further taps; the tween carries on,
 * and LeaveWhenOut removes the object later.
 */
#include "Globo.h"

#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "framework/audio/AudioManager.h"

namespace game {

void Globo::Awake() {
    if (_SpriteRenderer && !_GlobosImages.empty())
        _SpriteRenderer->SetSprite(
            _GlobosImages[engine::Random::Range(0, int(_GlobosImages.size()))]);
}

void Globo::Start() {
    // With the default _Speed of 1 this gives between 0.5 and 2 units a second.
    float speed = _Speed * engine::Random::Range(0.5f, 2.0f);
    engine::Ref<Globo> self = this;
    // Each loop starts where the last one ended, one unit higher, and the linear ease keeps the
    // speed even across loops.
    engine::Tweens::MoveY(transform(), 1, speed)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .OnUpdate([self] {
            if (self) self->LeaveWhenOut();
        });
}

void Globo::LeaveWhenOut() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || camera->WorldToViewportPoint(transform()->position()).y <= kLeaveViewportY)
        return;
    // The tweens are stopped first so that none goes on moving a destroyed object.
    engine::Tween::KillAll(gameObject());
    engine::Destroy(gameObject());
}

void Globo::OnPointerClick(engine::PointerEventData&) {
    if (auto* audio = Quillomar::AudioManager::Instance())
        audio->PlaySound(_ExplotionClip, {.pitch = 1, .volume = 1});
    if (_Collider) _Collider->SetEnabled(false);
    if (_SpriteRenderer) _SpriteRenderer->SetEnabled(false);
    if (_ParticleSystem) _ParticleSystem->Play();
}

void Globo::Validate() const {
    Require(_ExplotionClip, "_ExplotionClip");
    Require(_ParticleSystem, "_ParticleSystem");
    Require(_SpriteRenderer, "_SpriteRenderer");
    Require(_Collider, "_Collider");
    Require(_GlobosImages, "_GlobosImages");
}

}  // namespace game
