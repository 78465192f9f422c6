/*
 * Animates the patient by scaling body and eyes around the rest scales read in Start. Breathing
 * and blinking run by default; tool events and outside calls replace them through Pose, which
 * resets both drawings first. Both kinds of motion share one tween per drawing, so a playing eye
 * tween holds back blinks, and breathing has to be started again after a pose.
 */
#include "PatientMood.h"

#include <iterator>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Fresa.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
Vector3 Times(Vector3 rest, Vector2 factor) {
    return {rest.x * factor.x, rest.y * factor.y, rest.z};
}
}  // namespace

void PatientMood::OnEnable() {
    Fresa::FresaGrapped.Add(this, &PatientMood::Flinch);
    Cepillo::CepilloGrapped.Add(this, &PatientMood::Giggle);
    Cepillo::CepilloDropped.Add(this, &PatientMood::StopGiggle);
}

void PatientMood::OnDisable() {
    Fresa::FresaGrapped.Remove(this, &PatientMood::Flinch);
    Cepillo::CepilloGrapped.Remove(this, &PatientMood::Giggle);
    Cepillo::CepilloDropped.Remove(this, &PatientMood::StopGiggle);
}

void PatientMood::Start() {
    if (_Eyes) eyesRest_ = _Eyes->transform()->localScale();
    if (_Body) bodyRest_ = _Body->transform()->localScale();
    nextBlink_ = engine::Time::time() + kBlinkEvery[0];
    Breathe();
}

void PatientMood::Update() {
    if (!_Eyes || engine::Time::time() < nextBlink_) return;
    // Set before the check below, so a blink due during a pose is put off by a whole interval. The
    // index moves only with a real blink, so undisturbed blinks come at about 3.2, 6.4 and 11
    // seconds.
    nextBlink_ = engine::Time::time() + kBlinkEvery[blinks_ % std::size(kBlinkEvery)];
    if (eyesTween_.IsPlaying()) return;  // squinting or squeezed: that is blink enough
    ++blinks_;
    eyesTween_ =
        engine::Tweens::Scale(_Eyes->transform(), Times(eyesRest_, {1, 0.1f}), kBlinkSeconds)
            .SetLoops(2, engine::LoopType::Yoyo);
}

void PatientMood::Breathe() {
    if (!_Body) return;
    bodyTween_ =
        engine::Tweens::Scale(_Body->transform(), Times(bodyRest_, {1, kBreath}), kBreathSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void PatientMood::Rest() {
    eyesTween_.Kill();
    bodyTween_.Kill();
    if (_Eyes) _Eyes->transform()->SetLocalScale(eyesRest_);
    if (_Body) _Body->transform()->SetLocalScale(bodyRest_);
}

// Resting first makes the yoyo swing from the rest scale, not from a half-finished pose. Each loop
// is one half-beat, so an even count ends at rest: Flinch takes 4 x 0.12 = 0.48 seconds.
void PatientMood::Pose(Vector2 eyes, Vector2 body, float beat, int loops) {
    Rest();
    if (_Eyes)
        eyesTween_ = engine::Tweens::Scale(_Eyes->transform(), Times(eyesRest_, eyes), beat)
                         .SetLoops(loops, engine::LoopType::Yoyo);
    if (_Body)
        bodyTween_ = engine::Tweens::Scale(_Body->transform(), Times(bodyRest_, body), beat)
                         .SetLoops(loops, engine::LoopType::Yoyo)
                         .OnComplete([this] { Breathe(); });
}

void PatientMood::Flinch() {
    Pose({1.1f, 0.35f}, {1.03f, 0.97f}, 0.12f, 4);
}

void PatientMood::Giggle() {
    // Until the brush is let go; the eyes stay half shut with laughing.
    Pose({1, 0.6f}, {1.02f, 0.985f}, 0.09f, -1);
}

// A giggle loops without end and never reaches the OnComplete that restarts breathing, so that is
// done here.
void PatientMood::StopGiggle() {
    Rest();
    Breathe();
}

void PatientMood::Smile() {
    Pose({1.05f, 0.55f}, {1.04f, 1.04f}, 0.25f, 4);
}

void PatientMood::Poke() {
    Pose({1.1f, 0.25f}, {1.04f, 0.96f}, 0.1f, 2);
}

void PatientMood::Validate() const {
    Require(_Body, "_Body");
    Require(_Eyes, "_Eyes");
}

}  // namespace game
