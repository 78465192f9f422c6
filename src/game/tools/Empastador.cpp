/*
 * Fills drilled teeth by contact, one small step at a time. Nothing here ends the stage when the
 * last hole is filled, since EndsAtRelease leaves that to the release.
 */
#include "Empastador.h"

#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"

namespace game {

using EstadoCarie = Diente::EstadosCarie;

Empastador::Empastador()
    : StageTool(Dentist::GameState::Filling, &EmpastadorGrapped, &EmpastadorDropped) {}

void Empastador::ExitAnimation() {
    // Done after the base call, this would also stop any tween that the base exit starts on this
    // object.
    engine::Tween::KillAll(gameObject());
    StageTool::ExitAnimation();
}

void Empastador::OnTipStay(engine::Collider2D* other) {
    auto* diente = other->gameObject()->GetComponent<Diente>();
    if (!diente || diente->EstadoCarie() != EstadoCarie::esperandoEmpaste) return;
    if (_ParticleSystem && !_ParticleSystem->isEmitting()) _ParticleSystem->Play();
    if (Boca* boca = Boca::Instance()) boca->FillWater(kWaterPerStep, false);
    diente->PonerEmpaste();
}

void Empastador::Validate() const {
    Require(_InteractionArea, "_InteractionArea");
    Require(_ParticleSystem, "_ParticleSystem");
}

}  // namespace game
