#pragma once
// One celebration balloon: it rises at its own speed until it leaves the top of the screen; a tap
// pops it (sound, burst, gone from view).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Globo : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float kLeaveViewportY = 1.1f;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _ExplotionClip;
    float _Speed = 1;  // base rising speed, units a second
    engine::Ref<engine::ParticleEmitter> _ParticleSystem;
    engine::Ref<engine::SpriteRenderer> _SpriteRenderer;
    engine::Ref<engine::Collider2D> _Collider;
    std::vector<std::shared_ptr<engine::Sprite>> _GlobosImages;
    void Validate() const override;

    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void LeaveWhenOut();
};

}  // namespace game
