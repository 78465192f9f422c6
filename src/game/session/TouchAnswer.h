#pragma once
// Every touch of the treatment answers with a sound and something that moves, also where no
// tool works: a tapped tooth or candy gives a little knock and wiggles, the patient squeezes its
// eyes and giggles at a tap on its face, and a tap beside it twinkles with the touch sparkle.
// What answers for itself (tools, their places in the tray, balloons, buttons) is left to it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/util/Math.h"

namespace game {

class PatientMood;

class TouchAnswer : public engine::Component {
public:
    static constexpr float kWiggleSeconds = 0.35f;
    static constexpr float kWiggleDegrees = 12;

    // Scene data: the patient's body drawing (its face is the ellipse inside its frame) and mood,
    // and the three answers' sounds.
    engine::Ref<engine::SpriteRenderer> _Face;
    engine::Ref<PatientMood> _Mood;
    std::shared_ptr<engine::AudioClip> _ToothClip;
    std::shared_ptr<engine::AudioClip> _FaceClip;
    std::shared_ptr<engine::AudioClip> _AirClip;
    void Validate() const override;

protected:
    void Update() override;

private:
    // What a press at the world point `at` meets, answered.
    void Answer(engine::GameObject* hit, engine::Vector3 at);
    void Wiggle(engine::GameObject* target);
    bool OnFace(engine::Vector3 at) const;

    engine::Ref<engine::GameObject> wiggled_;
    float wiggledRotation_ = 0;
    engine::Tween wiggle_;
};

}  // namespace game
