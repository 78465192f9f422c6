#pragma once
// The scaler hook of the Wash stage: every step it touches a tooth with tartar it scrapes (the
// sound never overlapping itself), adds a little water and fades the tartar. When the last tartar
// is gone it leaves and reports the stage; with no tartar at all it sinks away at once.
#include <memory>

#include "StageTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class Gancho : public StageTool {
public:
    static constexpr float kWaterPerStep = 0.002f;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _InteractionClip;
    engine::Ref<engine::GameObject> _InteractionArea;
    engine::Ref<engine::ParticleEmitter> _InteractionParticles;
    void Validate() const override;

    Gancho();

    const char* HintPrompt() const override { return "stage/scrape"; }

protected:
    engine::GameObject* Tip() const override { return _InteractionArea.get(); }
    bool Needs(Diente& diente) const override {
        return diente.EstadoDiente() == Diente::EstadosDiente::sarro;
    }
    void OnTipStay(engine::Collider2D* other) override;
    void Start() override;

private:
    // Real time (Time::realtimeAsDouble) after which the scraping clip may play again.
    double _clipEndPlay = 0;
};

}  // namespace game
