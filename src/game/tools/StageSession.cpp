/*
 * Holds the stage under way and announces each stage set, gives stages a printable name, and
 * forwards a tool's prompt request to the session if there is one.
 */
#include "StageSession.h"

namespace game {

const char* StageSession::GameStateName(GameState state) {
    switch (state) {
        case GameState::Intro:
            return "Intro";
        case GameState::Candies:
            return "Candies";
        case GameState::Tongs:
            return "Tongs";
        case GameState::Wash:
            return "Wash";
        case GameState::broken:
            return "broken";
        case GameState::Cavities:
            return "Cavities";
        case GameState::Filling:
            return "Filling";
        case GameState::Ending:
            return "Ending";
    }
    return "Unknown";
}

void StageSession::SetCurrentGameState(GameState state) {
    // Stored before the event, so a listener that reads CurrentGameState already gets the new
    // stage.
    _currentGameState = state;
    OnGameStateChange.Invoke(state);
}

void StageSession::AskPrompt(const char* key) {
    if (StageSession* session = Instance()) session->OnPromptAsked.Invoke(key);
}

}  // namespace game
