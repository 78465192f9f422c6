#include "StageCheer.h"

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
    if (_Burst) _Burst->Play(true);
    StageTool::PlayClip(_CheerClip);
    if (_Mood) _Mood->Smile();
    // The next stage's tools came on in this same change and rise at their start, still to come.
    for (StageTool* tool : dentist->CurrentTools()) tool->HoldEntry(kPause);
}

void StageCheer::Validate() const {
    Require(_Burst, "_Burst");
    Require(_CheerClip, "_CheerClip");
    Require(_Mood, "_Mood");
}

}  // namespace game
