/*
 * Runs the suction tool through a cycle set by the water level and the child's hand. A fill event
 * above the upper level slides it in and shows the marker, and arrival sets off the wiggle and the
 * prompt. Contact of its tip with the mouth then lowers the water, and a release at or below the
 * lower level slides it out. isIn keeps either slide from starting twice, and _startPosition, read
 * one frame after Start, is the base of the slides and of the return after a drag.
 */
#include "Aspirador.h"

#include "StageTool.h"
#include "ToolContact.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/mouth/Boca.h"
#include "game/session/StagePrompts.h"

namespace game {

using engine::Vector3;

void Aspirador::Awake() {
    Singleton::Awake();
    if (ToolContact* tip = ToolContact::Of(_InteractionArea.get()))
        tip->onStay.Add(this, &Aspirador::OnTipStay);
}

// The tip subscription lasts from Awake to destruction, while those to the water and the stages
// come and go with enabling.
void Aspirador::OnDestroy() {
    if (_InteractionArea)
        if (auto* tip = _InteractionArea->GetComponent<ToolContact>()) tip->onStay.RemoveAll(this);
}

void Aspirador::OnEnable() {
    Boca::OnWaterFilled.Add(this, &Aspirador::WaterFilled);
    if (Dentist* dentist = Dentist::Instance())
        dentist->OnGameStateChange.Add(this, &Aspirador::GameStateChange);
}

void Aspirador::OnDisable() {
    Boca::OnWaterFilled.Remove(this, &Aspirador::WaterFilled);
    if (Dentist* dentist = Dentist::Instance())
        dentist->OnGameStateChange.Remove(this, &Aspirador::GameStateChange);
}

void Aspirador::Start() {
    StartRoutine(PlaceOffScreen());
}

engine::Routine Aspirador::PlaceOffScreen() {
    co_await engine::NextFrame();
    // The rest position has to be stored before the shift: a tool placed at x = 3 waits at 13 and
    // slides back to 3.
    _startPosition = transform()->position().xy();
    transform()->SetPosition({_startPosition.x + kOffScreen, _startPosition.y, 0});
    ShowMarker(false);
}

void Aspirador::WaterFilled() {
    Boca* boca = Boca::Instance();
    // The gap between the two levels stops the tool from going back and forth: at 0.5 it stays out
    // if it is out, and stays in if it is in.
    if (boca && boca->_waterAmount > kComeInLevel) SlideIn();
}

void Aspirador::SlideIn() {
    if (isIn) return;
    isIn = true;
    engine::Tweens::MoveX(transform(), _startPosition.x, kSlideDuration).OnComplete([this] {
        // A release during the slide can already have sent the tool away, and then it must not
        // call.
        if (isIn) Call();
    });
    ShowMarker(true);
}

void Aspirador::Call() {
    ++calls_;
    Wiggle();
    StagePrompts::Say(kPrompt);
}

void Aspirador::Wiggle() {
    wiggleTween.Kill();
    transform()->SetRotation(0);
    wiggleTween =
        engine::Tweens::ShakeRotation(transform(), kWiggleDuration, {0, 0, kWiggleDegrees}, 8, 0);
}

void Aspirador::ShowMarker(bool shown) {
    if (!_TooHighMarker) return;
    engine::Transform* mark = _TooHighMarker->transform();
    // The pulse can be stopped anywhere between 1 and 1.25, so the scale is reset to let the next
    // one start from 1.
    markerTween.Kill();
    mark->SetLocalScale({1, 1, 1});
    _TooHighMarker->SetActive(shown);
    if (shown)
        markerTween = engine::Tweens::Scale(mark, kMarkerPulse, kMarkerBeat)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo);
}

void Aspirador::SlideOut() {
    if (!isIn) return;
    isIn = false;
    ShowMarker(false);
    engine::Tweens::MoveX(transform(), _startPosition.x + kOffScreen, kSlideDuration);
}

void Aspirador::Follow(Vector3 target) {
    dragTween =
        engine::Tweens::Move(transform(), {target.x, target.y, 0}, StageTool::kFollowDuration);
}

void Aspirador::OnBeginDrag(engine::PointerEventData& e) {
    wiggleTween.Kill();
    transform()->SetRotation(0);
    dragTween.Kill();
    Follow(e.worldPosition);
}

void Aspirador::OnDrag(engine::PointerEventData& e) {
    Follow(e.worldPosition);
}

void Aspirador::OnEndDrag(engine::PointerEventData& e) {
    // Kept in dragTween so that a new grab during the return can stop it.
    dragTween =
        engine::Tweens::Move(transform(), Vector3(_startPosition), StageTool::kReturnDuration);
    // The slide's X, created later, wins over the return's: back to its height, off to the right.
    Boca* boca = Boca::Instance();
    // The level is checked only at release, so a tool that drains below 0.4 in the child's hand
    // stays until it is let go.
    if (boca && boca->_waterAmount <= kLeaveLevel) SlideOut();
}

void Aspirador::OnTipStay(engine::Collider2D* other) {
    if (!other->gameObject()->GetComponent<Boca>()) return;
    // The negative amount drains: going from 0.7 down to 0.4 takes about 60 steps of contact.
    if (Boca* boca = Boca::Instance()) boca->FillWater(-kDrainPerStep, false);
    double now = engine::Time::realtimeAsDouble();
    // The clip never overlaps itself: a 2 second clip started at 10 can start again only after 12.
    if (now > _ClipEndPlay && _clipInteraccion) {
        StageTool::PlayClip(_clipInteraccion);
        _ClipEndPlay = now + _clipInteraccion->length();
    }
    if (_InteractionParticles && !_InteractionParticles->isEmitting())
        _InteractionParticles->Play();
}

void Aspirador::Validate() const {
    Require(_clipInteraccion, "_clipInteraccion");
    Require(_InteractionArea, "_InteractionArea");
    Require(_InteractionParticles, "_InteractionParticles");
    Require(_TooHighMarker, "_TooHighMarker");
}

}  // namespace game
