#pragma once
// The brush of the Wash stage: every step its bristles touch a tooth it adds a little water, and
// it fades the dirt off a dirty tooth. When the last dirt is gone it leaves and reports the stage
// (which ends once the tartar is gone too).
//
// scene data:
//   object "Cepillo", inactive (the Dentist activates it), placed at its rest position above
//     tray slot 2 (tray.svg "slot2: 404,96"); draws tool_brush.svg with a SpriteRenderer on this
//     object. ToolArt::Rig(renderer, "sprites/game/tool_brush") adds the grab box and the tip
//     child (tip 36,72 px: (-0.44, 1.38) at pivot (0.5, 0.5), 100 px/unit).
//   _InteractionArea: the tip object Rig returns (the bristles).
//   _AudioSource: an AudioSource on this object (volume set at start from the sound setting).
//   _InteractionClip: AudioClip::Load("audio/brush").
//   _InteractionParticles: a ParticleEmitter (foam), best a child of the tip.
//   Dentist::_Cepillo: this component.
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
    void OnTipStay(engine::Collider2D* other) override;
    void Start() override;
};

}  // namespace game
