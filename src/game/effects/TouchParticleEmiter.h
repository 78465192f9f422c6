#pragma once
// A sparkle wherever the finger touches the screen.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class TouchParticleEmiter : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ParticleEmitter> _ParticleSystem;
    void Validate() const override;

protected:
    void Update() override;
};

}  // namespace game
