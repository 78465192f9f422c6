#pragma once
// Makes the patient feel alive: it breathes and blinks while nothing happens, squeezes its eyes
// shut when the drill is taken up, giggles while the brush is held and beams when a stage ends.
// Everything is a scale of the body's drawing or of the eyes' group, so it never moves the
// mouth, the teeth or where the eyes look.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/util/Math.h"

namespace game {

class PatientMood : public engine::Component {
public:
    static constexpr float kBreath = 1.02f;  // the body's height at the top of a breath
    static constexpr float kBreathSeconds = 1.8f;
    static constexpr float kBlinkSeconds = 0.07f;  // closing, and again opening
    // Seconds between blinks, in turn: uneven enough to look natural, and it leaves the game's
    // random draws alone.
    static constexpr float kBlinkEvery[] = {3.2f, 4.6f, 2.4f, 5.1f};

    // Scene data.
    engine::Ref<engine::GameObject> _Body;  // the body's drawing
    engine::Ref<engine::GameObject> _Eyes;  // the eyes' group
    void Validate() const override;

    // A stage has ended: a happy squint and a little hop.
    void Smile();
    // A finger on the face: the eyes squeeze shut and the body squashes, once.
    void Poke();
    int blinks() const { return blinks_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Flinch();
    void Giggle();
    void StopGiggle();
    // The eyes and the body go to these scales of their rest and back, `loops` half-beats long.
    void Pose(engine::Vector2 eyes, engine::Vector2 body, float beat, int loops);
    void Rest();
    void Breathe();

    engine::Vector3 eyesRest_{1, 1, 1};
    engine::Vector3 bodyRest_{1, 1, 1};
    engine::Tween eyesTween_;
    engine::Tween bodyTween_;
    float nextBlink_ = 0;
    int blinks_ = 0;
};

}  // namespace game
