#pragma once
// The drill of the Cavities stage: every step its bit touches a tooth with decay it drills (its
// sound on its own source), sprays debris, adds a little water and fades the decay. The stage
// ends at the first release after the last decay is gone.
#include <memory>

#include "StageTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class Fresa : public StageTool {
public:
    static constexpr float kWaterPerStep = 0.002f;

    static inline engine::Event<> FresaGrapped;
    static inline engine::Event<> FresaDropped;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _InteractionClip;
    std::shared_ptr<engine::AudioClip> _PickToolClip;
    engine::Ref<engine::AudioSource> _AudioSource;
    engine::Ref<engine::GameObject> _InteractionArea;
    engine::Ref<engine::ParticleEmitter> _ParticleSystem;
    void Validate() const override;

    Fresa();

    // Silences the drill and stops every tween of it first.
    void ExitAnimation() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    // Silences the drill.
    void OnEndDrag(engine::PointerEventData& e) override;
    bool EndsAtRelease() const override { return true; }

protected:
    engine::GameObject* Tip() const override { return _InteractionArea.get(); }
    bool Needs(Diente& diente) const override {
        return diente.EstadoCarie() == Diente::EstadosCarie::carie;
    }
    void OnTipStay(engine::Collider2D* other) override;
    void Start() override;
};

}  // namespace game
