#pragma once
// A sparkle wherever the finger touches the screen.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class TouchParticleEmiter : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ParticleEmitter> _ParticleSystem;

protected:
    void Update() override;
};

}  // namespace game
