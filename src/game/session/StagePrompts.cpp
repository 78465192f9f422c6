#include "StagePrompts.h"

#include "framework/localization/LocalizedAudios.h"

namespace game {

const char* StagePrompts::PromptOf(Dentist::GameState state) {
    switch (state) {
        case Dentist::GameState::Candies:
            return "stage/candies";
        case Dentist::GameState::Tongs:
            return "stage/pull";
        case Dentist::GameState::Wash:
            return "stage/brush";
        case Dentist::GameState::broken:
            return "stage/pieces";
        case Dentist::GameState::Cavities:
            return "stage/drill";
        case Dentist::GameState::Filling:
            return "stage/fill";
        case Dentist::GameState::Ending:
            return "stage/well_done";
        default:
            return "";
    }
}

void StagePrompts::OnEnable() {
    if (Dentist* dentist = Dentist::Instance())
        dentist->OnGameStateChange.Add(this, &StagePrompts::GameStateChange);
}

void StagePrompts::OnDisable() {
    if (Dentist* dentist = Dentist::Instance())
        dentist->OnGameStateChange.Remove(this, &StagePrompts::GameStateChange);
}

void StagePrompts::GameStateChange(Dentist::GameState state) {
    // The session's own handler runs first: a skipped stage has already moved on.
    Dentist* dentist = Dentist::Instance();
    if (!dentist || dentist->CurrentGameState() != state) return;
    auto* voice = Quillomar::LocalizedAudios::Instance();
    if (voice && *PromptOf(state)) voice->Play(PromptOf(state));
}

}  // namespace game
