#pragma once
// The brush of the Wash stage: every step its bristles touch a tooth it adds a little water, and
// it fades the dirt off a dirty tooth. When the last dirt is gone it leaves and reports the stage
// (which ends once the tartar is gone too).
#include <memory>

#include "StageTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class Cepillo : public StageTool {
public:
    static constexpr float kWaterPerStep = 0.002f;

    static inline engine::Event<> CepilloGrapped;
    static inline engine::Event<> CepilloDropped;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _InteractionClip;
    engine::Ref<engine::AudioSource> _AudioSource;
    engine::Ref<engine::GameObject> _InteractionArea;
    engine::Ref<engine::ParticleEmitter> _InteractionParticles;
    void Validate() const override;

    Cepillo();

    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    engine::GameObject* Tip() const override { return _InteractionArea.get(); }
    bool Needs(Diente& diente) const override {
        return diente.EstadoDiente() == Diente::EstadosDiente::sucio;
    }
    void OnTipStay(engine::Collider2D* other) override;
    void Start() override;
};

}  // namespace game
