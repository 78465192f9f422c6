/*
 * Runs a fetch-and-place loop: load a broken tooth's piece into the tips, drag it to that same
 * tooth, repair the tooth, then dive for another piece or report the stage over. `_dienteAgarrado`
 * ties the steps together, since it is set at the load, matched at the contact and cleared after
 * the repair. `_interactable` and `_dragging` keep drag movement from steering the tweezers during
 * a fetch.
 */
#include "Pinzas.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/mouth/Boca.h"

namespace game {

using engine::Vector3;
using Estado = Diente::EstadosDiente;

// The base takes grab events without an argument, so it gets none here; OnBeginDrag raises
// PinzasGrapped itself, with the tooth.
Pinzas::Pinzas() : StageTool(Dentist::GameState::broken, nullptr, &PinzasDropped) {}

void Pinzas::Start() {
    if (!HasWork()) {
        StageOver();
        return;
    }
    CargarTrozoDiente();
    IntroAnimation();
}

void Pinzas::CargarTrozoDiente() {
    Boca* boca = Boca::Instance();
    if (!boca || !_GrapArea) return;
    for (const engine::Ref<Diente>& diente : boca->Dientes()) {
        if (!diente || diente->EstadoDiente() != Estado::roto ||
            diente->TipoDiente() == Diente::TiposDiente::muela)
            continue;
        _dienteAgarrado = diente;
        if (engine::Transform* piece = diente->GetTrozoDiente()) {
            engine::Transform* tips = _GrapArea->transform();
            piece->SetPosition(tips->position());
            piece->SetParent(tips);
            piece->SetLocalScale(piece->localScale() * _PieceScale);
            piece->gameObject()->SetActive(true);
            if (auto* renderer = piece->gameObject()->GetComponent<engine::SpriteRenderer>())
                renderer->SetSortingLayerName("Drag");
        }
        return;
    }
}

void Pinzas::OnBeginDrag(engine::PointerEventData& e) {
    if (!_interactable) return;
    _dragging = true;
    RaiseGrapped();
    PinzasGrapped.Invoke(_dienteAgarrado.get());
    dragTween.Kill();
}

void Pinzas::OnDrag(engine::PointerEventData& e) {
    // `_dragging` is tested as well because a fetch clears it: a finger held down through the
    // fetch must begin a new drag before the tweezers follow again.
    if (_interactable && _dragging) Follow(e.worldPosition);
}

void Pinzas::OnEndDrag(engine::PointerEventData& e) {
    _dragging = false;
    StageTool::OnEndDrag(e);
}

void Pinzas::ExitAnimation() {
    dragTween.Kill();
    engine::Tweens::MoveY(transform(), _startPosition.y - kEntryDrop, kEntryDuration)
        .OnComplete([this] { gameObject()->SetActive(false); });
}

void Pinzas::OnTipEnter(engine::Collider2D* other) {
    if (!_dienteAgarrado) return;
    auto* diente = other->gameObject()->GetComponent<Diente>();
    if (!diente || diente->EstadoDiente() != Estado::roto || diente != _dienteAgarrado.get())
        return;
    PlayClip(_InteractionClip);
    diente->ArreglarDienteRoto();
    _dienteAgarrado.Reset();
    // Work is counted after the repair, and the cleared reference makes further contacts do
    // nothing until another piece is loaded.
    if (HasWork())
        AnimacionCargarTrozoDiente();
    else
        StageOver();
}

void Pinzas::AnimacionCargarTrozoDiente() {
    _interactable = false;
    _dragging = false;
    // Every follow tween, not only the last: the older ones of the last tenth of a second would
    // pull the tweezers back into view.
    engine::Tween::KillAll(gameObject());
    cargarDienteSequence.Kill();
    Vector3 rest(_startPosition);
    transform()->SetPosition(rest + Vector3{0, -kFetchDepth, 0});
    // The load sits between the wait and the rise, so the new piece comes up with the tips; drags
    // work again after 0.3 + 0.3 = 0.6 seconds.
    cargarDienteSequence = engine::Sequence::Create(gameObject())
                               .AppendInterval(kFetchWait)
                               .AppendCallback([this] { CargarTrozoDiente(); })
                               .Append(engine::Tweens::Move(transform(), rest, kFetchRise))
                               .OnComplete([this] { _interactable = true; });
}

void Pinzas::Validate() const {
    Require(_InteractionClip, "_InteractionClip");
    Require(_GrapArea, "_GrapArea");
}

}  // namespace game
