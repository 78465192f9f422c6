// The Wash stage: the brush cleans dirt, the hook scrapes tartar, and the stage ends when both
// are gone, whichever finishes first.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/ToolScene.h"

namespace game_test {
namespace {

constexpr float kUpper = 2.2f, kLower = 0.8f;

class CleaningStageTest : public ToolScene {
protected:
    engine::GameObject* bristles() { return cepillo->_InteractionArea.get(); }
    engine::GameObject* hook() { return gancho->_InteractionArea.get(); }
    // The steps of contact that made the tooth healthy.
    int Brush(game::Diente* d) {
        return Work(cepillo, bristles(), d, [d] { return d->EstadoDiente() == Estado::sano; })
            ->stepsWhenTrue;
    }
    int Scrape(game::Diente* d) {
        return Work(gancho, hook(), d, [d] { return d->EstadoDiente() == Estado::sano; })
            ->stepsWhenTrue;
    }
};

class CleaningOrder : public CleaningStageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CleaningOrder, BrushAndHookEndTheStageTogetherInEitherOrder) {
    const bool brushFirst = GetParam();
    Build({{.at = {-0.8f, kUpper}, .estado = Estado::sucio},
           {.at = {0.8f, kUpper}, .estado = Estado::sarro},
           {.at = {0, kLower}}});
    game::Diente *dirty = teeth[0], *tartar = teeth[1];
    ASSERT_TRUE(RunUntilStage(Stage::Wash));
    app.StepSeconds(0.3);
    ASSERT_TRUE(cepillo->gameObject()->activeSelf());
    ASSERT_TRUE(gancho->gameObject()->activeSelf());

    // An opaque overlay is gone on the 101st step of contact (0.01 a step in float).
    EXPECT_EQ(brushFirst ? Brush(dirty) : Scrape(tartar), 101);
    EXPECT_EQ(LogCount("GameState Over: Wash"), 1u);
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Wash);
    game::StageTool* first = brushFirst ? static_cast<game::StageTool*>(cepillo) : gancho;
    game::StageTool* second = brushFirst ? static_cast<game::StageTool*>(gancho) : cepillo;
    EXPECT_FALSE(first->interactable);
    app.StepSeconds(0.3);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_TRUE(second->interactable);

    EXPECT_EQ(brushFirst ? Scrape(tartar) : Brush(dirty), 101);
    EXPECT_EQ(LogCount("GameState Over: Wash"), 2u);
    EXPECT_EQ(LogCount("GameState Over: broken"), 1u);
    app.StepSeconds(0.3);
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Wash, CleaningOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BrushFirst" : "HookFirst"; });

TEST_F(CleaningStageTest, WithoutTartarTheHookSinksAwayAndTheBrushEndsTheStage) {
    Build({{.at = {-0.8f, kUpper}, .estado = Estado::sucio}});
    const engine::Vector3 rest = gancho->transform()->position();
    ASSERT_TRUE(RunUntilStage(Stage::Wash));
    app.StepSeconds(0.32);
    EXPECT_FALSE(gancho->gameObject()->activeSelf());
    EXPECT_FALSE(gancho->interactable);
    EXPECT_EQ(gancho->transform()->position().y, rest.y - 5);
    EXPECT_TRUE(cepillo->gameObject()->activeSelf());

    Brush(teeth[0]);
    EXPECT_GT(Played("audio/brush"), 0);
    EXPECT_FALSE(cepillo->_AudioSource->isPlaying());  // stopped at the release
    EXPECT_EQ(LogCount("GameState Over: Wash"), 1u);
    EXPECT_NE(dentist->CurrentGameState(), Stage::Wash);
}

TEST_F(CleaningStageTest, BrushingHealthyTeethStillFillsTheMouthAndCallsTheSuction) {
    // Tartar only: the brush has nothing to clean but stays, and adds water all the same.
    Build({{.at = {-0.8f, kUpper}}, {.at = {0.8f, kUpper}, .estado = Estado::sarro}});
    game::Diente* healthy = teeth[0];
    ASSERT_TRUE(RunUntilStage(Stage::Wash));
    app.StepSeconds(0.3);
    boca->FillWater(0.69f, true);
    const float before = boca->_waterAmount;
    ContactSteps* contact = Work(cepillo, bristles(), healthy, [&] {
        return boca->_waterAmount > game::Aspirador::kComeInLevel;
    });
    app.StepSeconds(0.3);
    float water = before;
    for (int i = 0; i < contact->steps; ++i) water += game::Cepillo::kWaterPerStep;
    EXPECT_EQ(boca->_waterAmount, water);
    EXPECT_TRUE(aspirador->isIn);
    EXPECT_EQ(healthy->EstadoDiente(), Estado::sano);
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Wash);
    EXPECT_TRUE(cepillo->gameObject()->activeSelf());
}

// Notes the real time of every start of a clip.
class PlayTimes : public engine::Component {
public:
    std::string clip;
    std::vector<double> times;
    void Update() override {
        while (int(times.size()) < ToolScene::Played(clip))
            times.push_back(engine::Time::realtimeAsDouble());
    }
};

TEST_F(CleaningStageTest, TheScrapingSoundNeverOverlapsItself) {
    Build({{.at = {0.8f, kUpper}, .estado = Estado::sarro}});
    ASSERT_TRUE(RunUntilStage(Stage::Wash));
    app.StepSeconds(0.3);
    auto* scrapes = engine::GameObject::Create("PlayTimes")->AddComponent<PlayTimes>();
    scrapes->clip = "audio/scrape";
    Scrape(teeth[0]);
    const float length = gancho->_InteractionClip->length();
    // Two seconds of contact outlast the clip, so it starts again, each time after the last.
    ASSERT_GE(scrapes->times.size(), 2u);
    for (size_t i = 1; i < scrapes->times.size(); ++i)
        EXPECT_GT(scrapes->times[i] - scrapes->times[i - 1], length) << i;
}

}  // namespace
}  // namespace game_test
