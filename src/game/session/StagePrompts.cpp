/*
 * Turns a change of stage into one spoken line: the event handler drops stages that were skipped,
 * CurrentPrompt picks the key and Say plays it. Both helpers are static and keep no state, so
 * other code can call them without this component, as the suction tool does with Say.
 */
#include "StagePrompts.h"

#include "framework/localization/LocalizedAudios.h"
#include "game/tools/StageTool.h"

namespace game {

const char* StagePrompts::CurrentPrompt() {
    Dentist* dentist = Dentist::Instance();
    if (!dentist) return "";
    // The order of CurrentTools decides: the first tool with a hint target gives the prompt, even
    // when later ones have work too.
    for (StageTool* tool : dentist->CurrentTools())
        if (tool->HintTarget()) return tool->HintPrompt();
    return Dentist::PromptOf(dentist->CurrentGameState());
}

void StagePrompts::Say(const char* key) {
    auto* voice = Quillomar::LocalizedAudios::Instance();
    if (voice && key && *key) voice->Play(key);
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
    Say(CurrentPrompt());
}

}  // namespace game
