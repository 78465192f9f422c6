#pragma once
// The filling tool of the Filling stage: every step its tip touches a drilled tooth it adds a
// little water and fades the hole until the filling is in. The stage ends at the first release
// after the last hole is filled.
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
    bool EndsAtRelease() const override { return true; }

protected:
    engine::GameObject* Tip() const override { return _InteractionArea.get(); }
    bool Needs(Diente& diente) const override {
        return diente.EstadoCarie() == Diente::EstadosCarie::esperandoEmpaste;
    }
    void OnTipStay(engine::Collider2D* other) override;
};

}  // namespace game
