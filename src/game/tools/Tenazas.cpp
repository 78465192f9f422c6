/*
 * Replaces dead teeth in a cycle: a tip contact grips and pulls the tooth, a drag near the cup
 * throws it in, the pliers dive and return with a healthy tooth, and a drag near the gap sets it.
 * One Diente object serves the whole cycle: `_dienteAgarrado` keeps it from contact to placing,
 * and its state decides the goal, the cup while `muerto` and the gap once `sano`. `_Animating`
 * locks out drag movement and tip contacts while a sequence or the exit moves the pliers.
 */
#include "Tenazas.h"

#include "Vaso.h"
#include "engine/tween/Tweens.h"
#include "game/mouth/Boca.h"
#include "game/session/StagePrompts.h"

namespace game {

using engine::Ease;
using engine::Sequence;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;
using Zona = Diente::ZonasDiente;

Tenazas::Tenazas() : StageTool(Dentist::GameState::Tongs, &TenezaGrapped, &TenezaDropped) {}

// Upper zones pull by -kPullDistance and lower ones by +kPullDistance, and the tilt's sign follows
// the side. The twist depends on both, so diagonal zones share it: arribaIzquierda and
// abajoDerecha both get -kTwist. A value outside the four zones gives no movement.
Tenazas::Pull Tenazas::PullOf(Zona zona) {
    switch (zona) {
        case Zona::arribaIzquierda:
            return {kTilt, -kPullDistance, -kTwist};
        case Zona::arribaDerecha:
            return {-kTilt, -kPullDistance, kTwist};
        case Zona::abajoIzquierda:
            return {kTilt, kPullDistance, kTwist};
        case Zona::abajoDerecha:
            return {-kTilt, kPullDistance, -kTwist};
    }
    return {0, 0, 0};
}

void Tenazas::Start() {
    // Without a drag area the finger holds the pliers at their pivot.
    if (_DragArea) _dragOffset = _DragArea->transform()->localPosition().xy();
    StageTool::Start();
}

void Tenazas::OnDestroy() {
    // The sequences' callbacks use this object, so they are stopped before it goes.
    DropDienteSequence.Kill();
    GrapDienteSequence.Kill();
    dragTween.Kill();
    StageTool::OnDestroy();
}

void Tenazas::SetEstaDienteAgarrado(bool v) {
    _estaDienteAgarrado = v;
    // A held tooth shows `_OpenSprite` and empty tips show `_CloseSprite`; flag and sprite change
    // together here.
    if (_SpriteRenderer) _SpriteRenderer->SetSprite(v ? _OpenSprite : _CloseSprite);
}

void Tenazas::ExitAnimation() {
    _Animating = true;
    StageTool::ExitAnimation();
}

void Tenazas::FollowPointer(Vector3 pointer) {
    // Puts the drag area, not the pivot, under the finger: pointer (4, 3) with offset (0.5, -2)
    // sends the pivot to (3.5, 5).
    Follow({pointer.x - _dragOffset.x, pointer.y - _dragOffset.y, 0});
}

void Tenazas::OnBeginDrag(engine::PointerEventData& e) {
    _isDragging = true;
    if (!_estaDienteAgarrado) RaiseGrapped();
    dragTween.Kill();
    // A grab during the pull, the drop or the exit must not take the pliers from them.
    if (!_Animating) FollowPointer(e.worldPosition);
}

void Tenazas::OnDrag(engine::PointerEventData& e) {
    if (_Animating) return;
    FollowPointer(e.worldPosition);
    // At most one of the two checks acts in a call, since one wants a healthy held tooth and the
    // other a dead one.
    CheckColocarDiente();
    CheckDejarDienteEnVaso();
}

void Tenazas::OnEndDrag(engine::PointerEventData& e) {
    _isDragging = false;
    // A release during a sequence must not start a return tween against it; the pull raises the
    // release event itself when it completes.
    if (_Animating) return;
    RaiseDropped();
    ReturnToStart();
}

void Tenazas::OnTipEnter(engine::Collider2D* other) {
    if (_Animating || _estaDienteAgarrado) return;
    auto* diente = other->gameObject()->GetComponent<Diente>();
    if (!diente || diente->EstadoDiente() != Diente::EstadosDiente::muerto) return;
    if (Boca* boca = Boca::Instance()) boca->FillWater(kPullWater, false);

    engine::Transform* t = transform();
    engine::Transform* tips = _GrapArea->transform();
    Pull pull = PullOf(diente->ZonaDiente());
    // Where the pivot must go for the tips to land on the tooth: with the tooth at (2, 3), the
    // pivot at (0, 0) and the tips at (0, 1), the target is (2, 2).
    Vector3 onTooth = diente->transform()->position() + (t->position() - tips->position());
    engine::Ref<Diente> tooth = diente;
    GrapDienteSequence.Kill();
    GrapDienteSequence =
        Sequence::Create(gameObject())
            .OnStart([this] { _Animating = true; })
            .Append(Tweens::Move(t, {onTooth.x, onTooth.y, 0}, kGripDuration))
            .Join(Tweens::Rotate(t, pull.tilt, kGripDuration).SetEase(Ease::Linear))
            .AppendCallback([this, tooth, t, tips] {
                // The tooth may be gone by the time the grip ends. Once it is a child of the tips,
                // the shake and the pull carry it along.
                if (!tooth) return;
                tooth->QuitarDienteMuerto();
                tooth->transform()->SetParent(tips);
                tooth->transform()->SetPosition(t->position());
                if (Vaso* vaso = Vaso::Instance()) vaso->ShowGlass();
                PlayClip(_RemoveClip);
            })
            .Append(Tweens::ShakeRotation(t, kShakeDuration, {0, 0, kShakeStrength}, kShakeVibrato,
                                          kShakeRandomness, true, engine::ShakeRandomness::Full))
            .Append(
                Tweens::MoveY(t, pull.distance, kPullDuration).SetRelative().SetEase(Ease::OutBack))
            .Join(Tweens::RotateLocal(t, pull.twist, kPullDuration)
                      .SetRelative()
                      .SetEase(Ease::OutBack))
            .OnComplete([this, t] {
                // Unlocked before the pliers are straight again, so the finger can already move
                // them while that short turn runs.
                _Animating = false;
                Tweens::Rotate(t, 0, kStraightenDuration);
                RaiseDropped();
            });
    // Set at the contact itself, not in a callback, so a second tooth touched before the sequence
    // starts is turned away.
    _dienteAgarrado = diente;
    SetEstaDienteAgarrado(true);
}

std::optional<Vector3> Tenazas::HintTarget() const {
    if (_Animating) return std::nullopt;
    if (!_dienteAgarrado) return StageTool::HintTarget();
    // A healthy tooth in the tips is a replacement, so the hint leads to its gap; a dead one leads
    // to the cup.
    if (_dienteAgarrado->EstadoDiente() == Diente::EstadosDiente::sano)
        return Vector3(_dienteAgarrado->StartPosition());
    if (Vaso* vaso = Vaso::Instance()) return vaso->transform()->position();
    return std::nullopt;
}

const char* Tenazas::HintPrompt() const {
    bool newTooth =
        _dienteAgarrado && _dienteAgarrado->EstadoDiente() == Diente::EstadosDiente::sano;
    return newTooth ? "stage/new_tooth" : "stage/pull";
}

void Tenazas::CheckDejarDienteEnVaso() {
    Vaso* vaso = Vaso::Instance();
    if (!_dienteAgarrado || !vaso ||
        _dienteAgarrado->EstadoDiente() != Diente::EstadosDiente::muerto)
        return;
    Vector2 cup = vaso->transform()->position().xy();
    if (Vector2::Distance(_GrapArea->transform()->position().xy(), cup) < kCupReach) StartDrop();
}

// Needs a held tooth and a Vaso, both checked by CheckDejarDienteEnVaso.
void Tenazas::StartDrop() {
    _Animating = true;
    engine::Transform* t = transform();
    engine::Transform* tooth = _dienteAgarrado->transform();
    engine::Ref<engine::GameObject> toothObject = _dienteAgarrado->gameObject();
    Vector3 cup = Vaso::Instance()->transform()->position();
    Vector3 rest(_startPosition);
    // Detached first, so the pliers' turn and dive do not drag the tooth away from its jump.
    tooth->SetParent(nullptr);
    DropDienteSequence.Kill();
    // Steps are placed by time, not chained: the pliers' turn, the tooth's jump and the dive all
    // start at 0. At kDiveDuration the pliers are at the bottom, where the tooth is swapped before
    // they rise to rest and turn back to 0.
    DropDienteSequence =
        Sequence::Create(gameObject())
            .Insert(0, Tweens::Rotate(t, kDropAngle, kDropTurnDuration).SetEase(Ease::OutBack))
            .Insert(0,
                    Tweens::Jump(tooth, {cup.x, cup.y, 0}, kToothJumpHeight, 1, kToothJumpDuration))
            .Insert(0, Tweens::RotateLocal(tooth, kToothSpin, kToothJumpDuration)
                           .SetRelative()
                           .SetEase(Ease::Linear))
            .InsertCallback(kToothJumpDuration,
                            [toothObject] {
                                if (Vaso* vaso = Vaso::Instance()) vaso->ObjectIn(toothObject, 0);
                            })
            .Insert(0, Tweens::Move(t, rest + Vector3{0, -kDiveDepth, 0}, kDiveDuration)
                           .SetEase(Ease::InBack))
            .InsertCallback(kDiveDuration, [this] { IntercambiarDiente(); })
            .Insert(kDiveDuration, Tweens::Rotate(t, 0, kComeBackDuration))
            .Insert(kDiveDuration, Tweens::Move(t, rest, kComeBackDuration).SetEase(Ease::Linear))
            .OnComplete([this] { _Animating = false; });
}

void Tenazas::IntercambiarDiente() {
    if (!_dienteAgarrado) return;
    engine::Transform* tooth = _dienteAgarrado->transform();
    engine::Transform* tips = _GrapArea->transform();
    tooth->SetParent(tips);
    tooth->SetPosition(tips->position());
    // Overwrites the spin left by the jump; as a child of the tips, the tooth then straightens
    // together with the pliers.
    tooth->SetRotation(transform()->rotation());
    _dienteAgarrado->Init(Diente::EstadosDiente::sano, Diente::EstadosCarie::sano);
    // Comes after Init because HintPrompt chooses by the held tooth's state.
    StagePrompts::Say(HintPrompt());
}

void Tenazas::CheckColocarDiente() {
    Diente* diente = _dienteAgarrado.get();
    if (!diente || diente->EstadoDiente() != Diente::EstadosDiente::sano) return;
    Vector2 gap = diente->StartPosition();
    if (Vector2::Distance(diente->transform()->position().xy(), gap) >= kGapReach) return;
    Boca* boca = Boca::Instance();
    // Handed back to the mouth's teeth, or it would go on moving with the pliers.
    if (boca && boca->tf_dientes) diente->transform()->SetParent(boca->tf_dientes->transform());
    Tweens::Move(diente->transform(), Vector3(gap), kPlaceDuration);
    diente->ColocarDiente();
    _dienteAgarrado.Reset();
    SetEstaDienteAgarrado(false);
    PlayClip(_NewTeethClip);
    // With the finger still down no new drag begins, and none was announced while a tooth was
    // held, so the grab is raised here for the teeth that remain.
    if (_isDragging) RaiseGrapped();
    if (!HasWork()) StageOver();
}

// The contact, cup and swap steps use `_GrapArea` without a null test, so the scene has to supply
// it.
void Tenazas::Validate() const {
    Require(_RemoveClip, "_RemoveClip");
    Require(_NewTeethClip, "_NewTeethClip");
    Require(_GrapArea, "_GrapArea");
    Require(_DragArea, "_DragArea");
    Require(_SpriteRenderer, "_SpriteRenderer");
    Require(_CloseSprite, "_CloseSprite");
    Require(_OpenSprite, "_OpenSprite");
}

}  // namespace game
