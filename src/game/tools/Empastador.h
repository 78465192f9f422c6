#pragma once
// The filling tool of the Filling stage: every step its tip touches a drilled tooth it adds a
// little water and fades the hole until the filling is in. The stage ends at the first release
// after the last hole is filled.
//
// scene data:
//   object "Empastador", inactive (the Dentist activates it), placed at its rest position above
//     tray slot 6 (tray.svg "slot6: 987,96"); draws tool_filler.svg with a SpriteRenderer on
//     this object. ToolArt::Rig(renderer, "sprites/game/tool_filler") adds the grab box and the
//     tip child (tip 40,26 px: (-0.40, 1.84) at pivot (0.5, 0.5), 100 px/unit).
//   _InteractionArea: the tip object Rig returns.
//   _ParticleSystem: a ParticleEmitter (sparkles of filling), best a child of the tip.
//   Dentist::_Empastador: this component.
#include "StageTool.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class Empastador : public StageTool {
public:
    static constexpr float kWaterPerStep = 0.002f;

    static inline engine::Event<> EmpastadorGrapped;
    static inline engine::Event<> EmpastadorDropped;

    // Scene data.
    engine::Ref<engine::GameObject> _InteractionArea;
    engine::Ref<engine::ParticleEmitter> _ParticleSystem;
    void Validate() const override;

    Empastador();

    // Stops every tween of the tool first.
    void ExitAnimation() override;
    // Ends the stage when no hole is left.
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    engine::GameObject* Tip() const override { return _InteractionArea.get(); }
    void OnTipStay(engine::Collider2D* other) override;
};

}  // namespace game
