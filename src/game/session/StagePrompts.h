#pragma once
// Guides a child who cannot read: when a stage begins (not when it is skipped), its voice prompt
// plays in the current language.
#include "Dentist.h"

namespace game {

class StagePrompts : public engine::Component {
public:
    // The prompt of each stage, by stage number; empty for none.
    static const char* PromptOf(Dentist::GameState state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GameStateChange(Dentist::GameState state);
};

}  // namespace game
