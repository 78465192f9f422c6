// The Cavities and Filling stages: each tooth takes 51 steps of contact, and each stage ends at
// the first release after its last tooth is done.
#include <gtest/gtest.h>

#include "game/ToolScene.h"

namespace game_test {
namespace {

class CavityStagesTest : public ToolScene {
protected:
    engine::GameObject* bit() { return fresa->_InteractionArea.get(); }
    engine::GameObject* filler() { return empastador->_InteractionArea.get(); }
    // Holds the tool on the tooth until its cavity state changes; the steps that took.
    int Hold(game::StageTool* tool, engine::GameObject* tip, game::Diente* d) {
        EstadoCarie before = d->EstadoCarie();
        return Work(
                   tool, tip, d, [d, before] { return d->EstadoCarie() != before; }, false)
            ->stepsWhenTrue;
    }
};

TEST_F(CavityStagesTest, DrillAndFillingEndOnlyAtTheReleaseAfterTheLastTooth) {
    Build({{.at = {-0.8f, 2.2f}, .carie = EstadoCarie::carie},
           {.at = {0.8f, 2.2f}},
           {.at = {0, 0.8f}, .carie = EstadoCarie::carie}});
    game::Diente *a = teeth[0], *plain = teeth[1], *b = teeth[2];
    ASSERT_TRUE(RunUntilStage(Stage::Cavities));
    app.StepSeconds(0.3);

    // A tooth without a cavity: no water, no drilling sound.
    Grab(fresa);
    TipTo(fresa, bit(), plain);
    EXPECT_EQ(Played("audio/drill_pickup"), 1);
    EXPECT_EQ(boca->_waterAmount, 0);
    EXPECT_EQ(Played("audio/drill"), 0);
    Release();

    // An opaque decay image is gone on the 51st step (0.02 a step in float).
    EXPECT_EQ(Hold(fresa, bit(), a), 51);
    EXPECT_EQ(a->EstadoCarie(), EstadoCarie::esperandoEmpaste);
    EXPECT_GT(Played("audio/drill"), 0);
    EXPECT_TRUE(fresa->_ParticleSystem->isPlaying());
    // Held on the drilled tooth it adds nothing more.
    app.StepSeconds(0.2);
    float water = 0;
    for (int i = 0; i < 51; ++i) water += game::Fresa::kWaterPerStep;
    EXPECT_EQ(boca->_waterAmount, water);
    // Decay is left on another tooth: letting go only returns the drill.
    Release();
    EXPECT_FALSE(fresa->_AudioSource->isPlaying());
    EXPECT_EQ(LogCount("GameState Over: Cavities"), 0u);

    EXPECT_EQ(Hold(fresa, bit(), b), 51);
    app.StepSeconds(0.2);
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Cavities);  // still held
    Release();
    EXPECT_EQ(LogCount("GameState Over: Cavities"), 1u);
    ASSERT_EQ(dentist->CurrentGameState(), Stage::Filling);
    app.StepSeconds(0.3);
    EXPECT_FALSE(fresa->gameObject()->activeSelf());

    EXPECT_EQ(Hold(empastador, filler(), a), 51);
    EXPECT_EQ(a->EstadoCarie(), EstadoCarie::sano);
    Release();
    EXPECT_EQ(LogCount("GameState Over: Filling"), 0u);
    EXPECT_EQ(Hold(empastador, filler(), b), 51);
    app.StepSeconds(0.2);
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Filling);
    Release();
    EXPECT_EQ(LogCount("GameState Over: Filling"), 1u);
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Ending);
}

}  // namespace
}  // namespace game_test
