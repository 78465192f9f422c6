/*
 * Adds the brush's sound and its work on teeth to the drag and stage handling of StageTool.
 * Dragging keeps a clip going until release, touching a tooth or not, while contact of the tip
 * adds water and fades dirt.
 */
#include "Cepillo.h"

#include "game/menu/DataAcces.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"

namespace game {

Cepillo::Cepillo() : StageTool(Dentist::GameState::Wash, &CepilloGrapped, &CepilloDropped, true) {}

void Cepillo::Start() {
    if (_AudioSource) _AudioSource->SetVolume(DataAcces::GetSoundEnabled() ? 1 : 0);
    StageTool::Start();
}

void Cepillo::OnDrag(engine::PointerEventData& e) {
    if (!interactable) return;
    StageTool::OnDrag(e);
    if (_AudioSource && !_AudioSource->isPlaying()) _AudioSource->PlayOneShot(_InteractionClip);
}

void Cepillo::OnEndDrag(engine::PointerEventData& e) {
    StageTool::OnEndDrag(e);
    if (_AudioSource && _AudioSource->isPlaying()) _AudioSource->Stop();
}

void Cepillo::OnTipStay(engine::Collider2D* other) {
    auto* diente = other->gameObject()->GetComponent<Diente>();
    if (!diente) return;
    // Water comes before the check for dirt, so brushing a clean tooth raises the level too.
    if (Boca* boca = Boca::Instance()) boca->FillWater(kWaterPerStep, false);
    if (diente->EstadoDiente() != Diente::EstadosDiente::sucio) return;
    if (_InteractionParticles && !_InteractionParticles->isPlaying()) _InteractionParticles->Play();
    diente->LimpiarDiente();
    // The state is read again because the call above may have just finished this tooth; the tool
    // leaves only if no other work remains.
    if (diente->EstadoDiente() == Diente::EstadosDiente::sano && !HasWork()) LeaveStage();
}

void Cepillo::Validate() const {
    Require(_InteractionClip, "_InteractionClip");
    Require(_AudioSource, "_AudioSource");
    Require(_InteractionArea, "_InteractionArea");
    Require(_InteractionParticles, "_InteractionParticles");
}

}  // namespace game
