#include "Gominola.h"

#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "game/tools/PinzasGominolas.h"

namespace game {

void Gominola::OnEnable() {
    PinzasGominolas::PinzasGominolasGrapped.Add(this, &Gominola::PickMeAnimation);
    PinzasGominolas::PinzasGominolasDropped.Add(this, &Gominola::PickMeAnimationStop);
}

void Gominola::OnDisable() {
    Unsubscribe();
}

void Gominola::Unsubscribe() {
    PinzasGominolas::PinzasGominolasGrapped.Remove(this, &Gominola::PickMeAnimation);
    PinzasGominolas::PinzasGominolasDropped.Remove(this, &Gominola::PickMeAnimationStop);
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
    Unsubscribe();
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
