/*
 * Gives a candy a random picture and angle and wiggles it while a tool that can pick it is held.
 * The tool events drive the wiggle from OnEnable to OnDisable. Drag ends that early: it stops the
 * wiggle, moves the candy to the "Drag" layer and unsubscribes until the next OnEnable.
 */
#include "Gominola.h"

#include "ToothTool.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"

namespace game {

void Gominola::OnEnable() {
    ToothTool::Grapped.Add(this, &Gominola::ToolGrapped);
    ToothTool::Dropped.Add(this, &Gominola::PickMeAnimationStop);
}

void Gominola::OnDisable() {
    Unsubscribe();
}

void Gominola::Unsubscribe() {
    ToothTool::Grapped.Remove(this, &Gominola::ToolGrapped);
    ToothTool::Dropped.Remove(this, &Gominola::PickMeAnimationStop);
}

void Gominola::Start() {
    Init();
}

void Gominola::Init() {
    _Dropped = false;
    if (_SpriteRenderer && !_Sprites.empty())
        _SpriteRenderer->SetSprite(_Sprites[engine::Random::Range(0, int(_Sprites.size()))]);
    transform()->SetLocalRotation(transform()->localRotation() + engine::Random::Range(0.f, 360.f));
}

void Gominola::Drag() {
    _pickMeTween.Kill(true);
    if (_SpriteRenderer) _SpriteRenderer->SetSortingLayerName("Drag");
    // Later grabs and drops must not shake a candy that is already taken. OnDisable unsubscribes
    // once more, so the removal has to cope with a handler that is gone.
    Unsubscribe();
}

void Gominola::ToolGrapped(const ToothTool* tool) {
    if (tool && tool->Picks(*this)) PickMeAnimation();
}

void Gominola::PickMeAnimation() {
    _pickMeTween = engine::Tweens::ShakeRotation(transform(), 2, {0, 0, 30}, 3, 1, true,
                                                 engine::ShakeRandomness::Harmonic)
                       .SetLoops(-1, engine::LoopType::Restart);
}

void Gominola::PickMeAnimationStop() {
    _pickMeTween.Kill(true);
}

void Gominola::Validate() const {
    Require(_SpriteRenderer, "_SpriteRenderer");
    Require(_Sprites, "_Sprites");
}

}  // namespace game
