/*
 * Picks a candy on tip contact, carries it as a child of the tips and lets it jump into the cup
 * once a drag brings the tips near. Two fields track this: `_gominolaAgarrada` is cleared as the
 * jump starts, while `_estaGominolaAgarrada` stays set until the candy lands, so no second candy
 * is picked during the flight.
 */
#include "PinzasGominolas.h"

#include "Vaso.h"
#include "engine/tween/Tweens.h"
#include "game/mouth/Boca.h"

namespace game {

using engine::Vector2;

PinzasGominolas::PinzasGominolas()
    : StageTool(Dentist::GameState::Candies, &PinzasGominolasGrapped, &PinzasGominolasDropped) {}

void PinzasGominolas::ExitAnimation() {
    RaiseDropped();
    // This must come before the base exit, whose own tween would otherwise be killed too and never
    // switch the tweezers off.
    engine::Tween::KillAll(gameObject());
    StageTool::ExitAnimation();
}

void PinzasGominolas::OnTipEnter(engine::Collider2D* other) {
    if (_estaGominolaAgarrada) return;
    auto* gominola = other->gameObject()->GetComponent<Gominola>();
    if (!gominola) return;
    gominola->Drag();
    _gominolaAgarrada = gominola;
    _estaGominolaAgarrada = true;
    gominola->transform()->SetParent(_GrapArea->transform());
    engine::Tweens::MoveLocal(gominola->transform(), {0, 0, 0}, kPickDuration);
    PlayClip(_InteractionClip);
    if (Vaso* vaso = Vaso::Instance()) vaso->ShowGlass();
}

void PinzasGominolas::OnDrag(engine::PointerEventData& e) {
    StageTool::OnDrag(e);
    Vaso* vaso = Vaso::Instance();
    if (!_gominolaAgarrada || !vaso) return;
    Vector2 cup = vaso->transform()->position().xy();
    // Measured from the tips, not the finger: with the cup at (3, 1), tips at (4, 1) are 1 away
    // and hold on, while tips at (3.5, 1) drop.
    if (Vector2::Distance(cup, _GrapArea->transform()->position().xy()) < kCupReach)
        DejarGominolaEnVaso();
}

std::optional<engine::Vector3> PinzasGominolas::HintTarget() const {
    if (_estaGominolaAgarrada) {
        if (Vaso* vaso = Vaso::Instance()) return vaso->transform()->position();
        return std::nullopt;
    }
    if (Boca* boca = Boca::Instance())
        for (const engine::Ref<Gominola>& candy : boca->Gominolas())
            if (candy && !candy->Dropped() && candy->gameObject()->activeInHierarchy())
                return candy->transform()->position();
    return std::nullopt;
}

// Needs a held candy and a Vaso; OnDrag checks both before calling.
void PinzasGominolas::DejarGominolaEnVaso() {
    Gominola* gominola = _gominolaAgarrada.get();
    _gominolaAgarrada.Reset();
    gominola->transform()->SetParent(nullptr);
    // Marked before the loop below, so the last candy does not count itself as still waiting.
    gominola->SetDropped(true);
    engine::Ref<engine::GameObject> candy = gominola->gameObject();
    // The callback runs after this method has returned, so it keeps references it can test by
    // then.
    engine::Ref<PinzasGominolas> self = this;
    engine::Vector3 cup = Vaso::Instance()->transform()->position();
    engine::Tweens::Jump(gominola->transform(), {cup.x, cup.y, 0}, kJumpHeight, 1, kJumpDuration)
        .OnComplete([self, candy] {
            if (Vaso* vaso = Vaso::Instance()) vaso->ObjectIn(candy, kCupLeaveDelay);
            if (candy) candy->SetActive(false);
            if (self) self->_estaGominolaAgarrada = false;
        });
    // The next stage is announced while the last candy is still in the air.
    Boca* boca = Boca::Instance();
    if (!boca) return;
    for (const engine::Ref<Gominola>& g : boca->Gominolas())
        if (g && !g->Dropped()) return;
    StageOver();
}

void PinzasGominolas::Validate() const {
    Require(_InteractionClip, "_InteractionClip");
    Require(_GrapArea, "_GrapArea");
}

}  // namespace game
