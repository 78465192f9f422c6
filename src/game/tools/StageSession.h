#pragma once
// The treatment session as its tools see it: the stages, the one under way, its tools and its
// change event, the report that ends a stage, and the two things a tool asks of it (a prompt said,
// a share of a stage done). The Dentist is the one session; the tools include only this, so the
// session can hold them as scene data and list them in its stage table.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "framework/foundation/Singleton.h"

namespace game {

class StageTool;

class StageSession : public Quillomar::Singleton<StageSession> {
public:
    // The stages, in the order in which they run.
    enum class GameState : int32_t {
        Intro = 0,
        Candies = 1,
        Tongs = 2,
        Wash = 3,
        broken = 4,
        Cavities = 5,
        Filling = 6,
        Ending = 7,
    };
    // The enum name of a state ("Candies"); "Unknown" outside the enum.
    static const char* GameStateName(GameState state);

    // Raised on every stage change, with the new state.
    engine::Event<GameState> OnGameStateChange;
    // Raised by a tool for a voice prompt it wants said now; the session's prompts say it.
    engine::Event<const char*> OnPromptAsked;
    // Raised by a tool whose share of a stage is done, after its report: when the stage goes on
    // with another tool, the session's prompts say what to do next.
    engine::Event<GameState> OnToolDone;

    GameState CurrentGameState() const { return _currentGameState; }
    // Stores the state, then raises OnGameStateChange with it.
    void SetCurrentGameState(GameState state);

    // The stage is finished; a report for a stage other than the current one is ignored.
    virtual void GameStateOver(GameState gameStateToOver) = 0;
    // The voice prompt said when a stage begins; empty for none.
    virtual const char* PromptOf(GameState state) const = 0;
    // The current stage's tools that are on, in the stage's order.
    virtual std::vector<StageTool*> CurrentTools() const = 0;

    // OnPromptAsked on the session, when there is one.
    static void AskPrompt(const char* key);

private:
    GameState _currentGameState = GameState::Intro;
};

}  // namespace game
