/*
 * Checks which stage prompts are spoken when the mouth holds work for one tool only. A helper
 * loads the real scene, makes everything healthy but one tooth, and returns the names of the clips
 * played in the next two seconds. Each test then looks for prompt fragments in that list.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"
#include "game/mouth/Gominola.h"
#include "game/session/Dentist.h"
#include "support/TestApp.h"

namespace {

// The clips that played, by name.
std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& record : engine::Audio::played()) names.push_back(record.clip);
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& fragment) {
    for (const auto& n : names)
        if (n.find(fragment) != std::string::npos) return true;
    return false;
}

// The real game with one tooth in `estado` and everything else healthy, two seconds on.
std::vector<std::string> PromptsWithOnly(game::Diente::EstadosDiente estado) {
    testing_support::TestApp app(3);
    app.Load("Game");
    app.Step();
    auto* mouth = game::Boca::Instance();
    // Candies count as work too, so they are marked as dropped before the teeth are set.
    for (auto& candy : mouth->Gominolas()) candy->SetDropped(true);
    for (auto& tooth : mouth->Dientes())
        tooth->Init(game::Diente::EstadosDiente::sano, game::Diente::EstadosCarie::sano);
    mouth->Dientes().front()->Init(estado, game::Diente::EstadosCarie::sano);
    // Forget the clips of the loading and the first step, so that the list holds only what follows
    // the setup.
    engine::Audio::ClearPlayed();
    app.StepSeconds(2);
    // Dirt and tartar both lead to this one state, so only the prompt tells the brush from the
    // scraper.
    EXPECT_EQ(game::Dentist::Instance()->CurrentGameState(), game::Dentist::GameState::Wash);
    return Played();
}

TEST(StagePrompts, OnlyStagesThatRunAreAnnounced) {
    // Nothing but dirt: every other stage is skipped.
    auto played = PromptsWithOnly(game::Diente::EstadosDiente::sucio);
    EXPECT_TRUE(Has(played, "stage/brush"));
    EXPECT_FALSE(Has(played, "stage/candies")) << "skipped within the tray's call";
    EXPECT_FALSE(Has(played, "stage/pull"));
}

TEST(StagePrompts, TheScraperHasItsOwnPrompt) {
    auto played = PromptsWithOnly(game::Diente::EstadosDiente::sarro);
    EXPECT_TRUE(Has(played, "stage/scrape"));
    EXPECT_FALSE(Has(played, "stage/brush")) << "the brush has nothing to do";
}

}  // namespace
