#pragma once
// Guides a child who cannot read: when a stage begins (not when it is skipped), the voice prompt
// of its first tool with work to do plays in the current language (the scraper has its own, not
// the brush's).
#include "Dentist.h"

namespace game {

class StagePrompts : public engine::Component {
public:
    // The prompt for what to do now: that of the current stage's first tool with work left, else
    // the stage's own. Empty outside the stages.
    static const char* CurrentPrompt();
    // Plays a prompt through LocalizedAudios, when there is one; nothing for an empty key.
    static void Say(const char* key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GameStateChange(Dentist::GameState state);
};

}  // namespace game
