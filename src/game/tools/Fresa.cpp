/*
 * Drills decay by contact and runs the drill's sounds on a single source. Picking the tool up and
 * touching decay both start a clip there only when it is silent, and release or exit stops it.
 */
#include "Fresa.h"

#include "game/menu/DataAcces.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"

namespace game {

using EstadoCarie = Diente::EstadosCarie;

Fresa::Fresa() : StageTool(Dentist::GameState::Cavities, &FresaGrapped, &FresaDropped) {}

void Fresa::Start() {
    // The setting becomes the source's volume, so the plays below need no check of their own.
    if (_AudioSource) _AudioSource->SetVolume(DataAcces::GetSoundEnabled() ? 1 : 0);
    StageTool::Start();
}

void Fresa::ExitAnimation() {
    if (_AudioSource && _AudioSource->isPlaying()) _AudioSource->Stop();
    engine::Tween::KillAll(gameObject());
    StageTool::ExitAnimation();
}

void Fresa::OnBeginDrag(engine::PointerEventData& e) {
    StageTool::OnBeginDrag(e);
    if (_AudioSource && !_AudioSource->isPlaying()) _AudioSource->PlayOneShot(_PickToolClip);
}

void Fresa::OnEndDrag(engine::PointerEventData& e) {
    StageTool::OnEndDrag(e);
    if (_AudioSource && _AudioSource->isPlaying()) _AudioSource->Stop();
}

void Fresa::OnTipStay(engine::Collider2D* other) {
    auto* diente = other->gameObject()->GetComponent<Diente>();
    // A tooth without decay, or one already drilled, gives no sound, debris or water.
    if (!diente || diente->EstadoCarie() != EstadoCarie::carie) return;
    // The pickup clip uses the same source, so the drilling sound waits until that one has ended.
    if (_AudioSource && !_AudioSource->isPlaying()) _AudioSource->PlayOneShot(_InteractionClip);
    if (_ParticleSystem && !_ParticleSystem->isEmitting()) _ParticleSystem->Play();
    if (Boca* boca = Boca::Instance()) boca->FillWater(kWaterPerStep, false);
    diente->QuitarCarie();
}

void Fresa::Validate() const {
    Require(_InteractionClip, "_InteractionClip");
    Require(_PickToolClip, "_PickToolClip");
    Require(_AudioSource, "_AudioSource");
    Require(_InteractionArea, "_InteractionArea");
    Require(_ParticleSystem, "_ParticleSystem");
}

}  // namespace game
