/*
 * Scrapes tartar by contact and takes the hook out of the stage when none is left. Start chooses
 * between entry and exit itself and does not call the base Start.
 */
#include "Gancho.h"

#include "engine/core/Time.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"

namespace game {

// The null pointers stand where the brush passes its grab and drop events; the hook has none.
Gancho::Gancho() : StageTool(Dentist::GameState::Wash, nullptr, nullptr, true) {}

void Gancho::Start() {
    // With no tartar the hook sinks away from the tray without ever being usable.
    if (HasWork())
        IntroAnimation();
    else
        ExitAnimation();
}

void Gancho::OnTipStay(engine::Collider2D* other) {
    auto* diente = other->gameObject()->GetComponent<Diente>();
    if (!diente || diente->EstadoDiente() != Diente::EstadosDiente::sarro) return;
    double now = engine::Time::realtimeAsDouble();
    if (now > _clipEndPlay && _InteractionClip) {
        PlayClip(_InteractionClip);
        _clipEndPlay = now + _InteractionClip->length();
    }
    if (_InteractionParticles && !_InteractionParticles->isPlaying()) _InteractionParticles->Play();
    if (Boca* boca = Boca::Instance()) boca->FillWater(kWaterPerStep, false);
    diente->QuitarSarro();
    // HasWork is asked only on a step that leaves this tooth healthy, not on each step of contact.
    if (diente->EstadoDiente() == Diente::EstadosDiente::sano && !HasWork()) LeaveStage();
}

void Gancho::Validate() const {
    Require(_InteractionClip, "_InteractionClip");
    Require(_InteractionArea, "_InteractionArea");
    Require(_InteractionParticles, "_InteractionParticles");
}

}  // namespace game
