#include "StageCheer.h"

#include "engine/core/Time.h"
#include "game/tools/StageTool.h"

namespace game {

void StageCheer::OnEnable() {
    if (Dentist* dentist = Dentist::Instance())
        dentist->OnGameStateChange.Add(this, &StageCheer::GameStateChange);
}

void StageCheer::OnDisable() {
    if (Dentist* dentist = Dentist::Instance())
        dentist->OnGameStateChange.Remove(this, &StageCheer::GameStateChange);
}

void StageCheer::GameStateChange(Dentist::GameState state) {
    // As the prompts: after the session's own handler, so a skipped stage has moved on already.
    Dentist* dentist = Dentist::Instance();
    if (!dentist || dentist->CurrentGameState() != state) return;
    bool ended = playing_;
    playing_ = state > Dentist::GameState::Intro && state < Dentist::GameState::Ending;
    if (!ended) return;
    ++cheers_;
    cheeredAt_ = engine::Time::timeAsDouble();
    if (_Burst) _Burst->Play(true);
    StageTool::PlayClip(_CheerClip);
    if (_Mood) _Mood->Smile();
}

float StageCheer::PauseBeforeTool() {
    // The next stage's tools start within the frame of the cheer or the one after.
    constexpr double kJustNow = 0.05;
    double now = engine::Time::timeAsDouble();
    for (StageCheer* cheer : engine::FindObjectsOfType<StageCheer>())
        if (cheer->cheeredAt_ >= 0 && now - cheer->cheeredAt_ < kJustNow) return kPause;
    return 0;
}

void StageCheer::Validate() const {
    Require(_Burst, "_Burst");
    Require(_CheerClip, "_CheerClip");
    Require(_Mood, "_Mood");
}

}  // namespace game
