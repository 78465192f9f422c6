/*
 * Slides the cup between its scene position and a place 7 units to the left. isIn records the
 * direction last ordered, not the arrival, so repeated orders are ignored and a new one can
 * overtake a running slide.
 */
#include "Vaso.h"

#include "StageTool.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

void Vaso::Start() {
    StartRoutine(PlaceOffScreen());
}

engine::Routine Vaso::PlaceOffScreen() {
    // The position is read one frame after Start and only then shifted; both slides depend on it.
    co_await engine::NextFrame();
    _startPosition = transform()->position().xy();
    transform()->SetPosition({_startPosition.x - kOffScreen, _startPosition.y, 0});
}

void Vaso::ShowGlass() {
    SideAnimationIn();
}

void Vaso::SideAnimationIn() {
    if (isIn) return;
    isIn = true;
    // Also cancels a slide out that is still waiting for its delay.
    engine::Tween::KillAll(gameObject());
    engine::Tweens::MoveX(transform(), _startPosition.x, kSlideDuration);
}

void Vaso::SideAnimationOut(float delay) {
    if (!isIn) return;
    isIn = false;
    engine::Tween::KillAll(gameObject());
    engine::Tweens::MoveX(transform(), _startPosition.x - kOffScreen, kSlideDuration)
        .SetDelay(delay);
}

void Vaso::ObjectIn(const engine::Ref<engine::GameObject>& objectIn, float fadeOutDelay) {
    // Parented before the slide starts, so the object leaves with the cup.
    if (objectIn && _ObjectsHolder) objectIn->transform()->SetParent(_ObjectsHolder->transform());
    if (_ObjectInParticleSystem) _ObjectInParticleSystem->Play();
    StageTool::PlayClip(_DropObjectClip);
    SideAnimationOut(fadeOutDelay);
}

engine::Vector2 Vaso::GetObjectHolderPosition() const {
    const engine::GameObject* holder = _ObjectsHolder ? _ObjectsHolder.get() : gameObject();
    return holder->transform()->position().xy();
}

void Vaso::Validate() const {
    Require(_DropObjectClip, "_DropObjectClip");
    Require(_ObjectsHolder, "_ObjectsHolder");
    Require(_ObjectInParticleSystem, "_ObjectInParticleSystem");
}

}  // namespace game
