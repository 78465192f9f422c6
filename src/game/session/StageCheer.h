#pragma once
// A stage that was played (not skipped) ends with a cheer the child sees and hears: a burst of
// stars over the mouth, a chime, and the patient's smile. Its tool leaves at once; the next one
// waits kPause before it rises, so the cheer comes first.
#include <memory>

#include "Dentist.h"
#include "PatientMood.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class StageCheer : public engine::Component {
public:
    static constexpr float kPause = 0.6f;  // seconds the next tool waits
    // Scene data.
    engine::Ref<engine::ParticleEmitter> _Burst;
    std::shared_ptr<engine::AudioClip> _CheerClip;
    engine::Ref<PatientMood> _Mood;
    void Validate() const override;

    int cheers() const { return cheers_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GameStateChange(Dentist::GameState state);

    bool playing_ = false;  // a stage with work is under way
    int cheers_ = 0;
};

}  // namespace game
