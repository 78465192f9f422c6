// A child who stops is shown the way: after a few idle seconds the tool to use speaks, bounces
// and a hand drags its copy towards the next thing to treat; a touch stops it at once. The
// suction tool calls when it arrives and again while the child stays idle.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"
#include "game/ToolScene.h"
#include "game/session/IdleHint.h"
#include "game/session/StagePrompts.h"

namespace game_test {
namespace {

using engine::Vector3;
using game::IdleHint;

class IdleHintTest : public ToolScene {
protected:
    IdleHint* hint = nullptr;
    game::StageTool* tool = nullptr;

    // The real game, from the moment its first stage's tools are up.
    void StartPlaying() {
        LoadGame();
        ASSERT_TRUE(RunUntil([&] { return !dentist->CurrentTools().empty(); }));
        hint = engine::FindObjectsOfType<IdleHint>().front();
        tool = dentist->CurrentTools().front();
    }
    bool GuideShown() { return hint->_Guide->activeSelf(); }
    static int Said(std::string_view key) { return Played(key); }
};

TEST_F(IdleHintTest, StartsAfterTheIdleSecondsAndStopsAtATouch) {
    StartPlaying();
    const Vector3 scale = tool->transform()->localScale();
    const std::string prompt = std::string("/") + game::StagePrompts::CurrentPrompt();
    ASSERT_EQ(Said(prompt), 1) << "the stage's own announcement";

    app.StepSeconds(IdleHint::kIdleSeconds - 0.2);
    EXPECT_FALSE(hint->showing());
    app.StepSeconds(0.3);
    ASSERT_TRUE(hint->showing());
    EXPECT_EQ(Said(prompt), 2) << "the hint says it again";
    app.StepSeconds(game::StageTool::kBounceBeat);
    EXPECT_GT(tool->transform()->localScale().x, scale.x) << "the tool bounces in the tray";
    app.StepSeconds(IdleHint::kGuideDelay);
    ASSERT_TRUE(GuideShown());
    EXPECT_EQ(hint->_Ghost->sprite(), tool->GetComponent<engine::SpriteRenderer>()->sprite());
    // The copy moves from the tool towards what it should treat.
    Vector3 start = hint->_Guide->transform()->position();
    float before = Vector3::Distance(start, *tool->HintTarget());
    app.StepSeconds(IdleHint::kGuideDuration / 2);
    EXPECT_LT(Vector3::Distance(hint->_Guide->transform()->position(), *tool->HintTarget()),
              before);

    // A touch anywhere: everything stops, and the tool is as it was once its bounce is over.
    Press({5, 3.5f});
    app.Step();
    EXPECT_FALSE(hint->showing());
    EXPECT_FALSE(GuideShown());
    app.StepSeconds(4 * game::StageTool::kBounceBeat);
    EXPECT_EQ(tool->transform()->localScale(), scale);
    // Nothing comes back while the finger is down, however long.
    app.StepSeconds(IdleHint::kIdleSeconds * 2);
    EXPECT_EQ(hint->hintsShown(), 1);
    Release();
    app.StepSeconds(IdleHint::kIdleSeconds + 0.1);
    EXPECT_EQ(hint->hintsShown(), 2);
}

// A child who stays away is called less and less often, then only shown the tool; a touch
// starts the count afresh.
TEST_F(IdleHintTest, BacksOffWhileTheChildStaysIdleAndOnlyBouncesAtLast) {
    StartPlaying();
    const std::string prompt = std::string("/") + game::StagePrompts::CurrentPrompt();
    const Vector3 scale = tool->transform()->localScale();
    std::vector<double> spoken;
    const double start = engine::Time::time();
    auto since = [&] { return engine::Time::time() - start; };
    for (int said = Said(prompt); hint->nudges() == 0 && since() < 100; said = Said(prompt)) {
        app.Step();
        if (Said(prompt) > said) spoken.push_back(since());
    }
    const double expected[] = {5, 13, 28, 58};
    ASSERT_EQ(spoken.size(), std::size(expected));
    for (size_t i = 0; i < spoken.size(); ++i) EXPECT_NEAR(spoken[i], expected[i], 0.1) << i;
    EXPECT_NEAR(since(), 88, 0.1) << "then a silent bounce";
    EXPECT_EQ(hint->hintsShown(), 4) << "with no hand";
    app.StepSeconds(game::StageTool::kBounceBeat);
    EXPECT_GT(tool->transform()->localScale().x, scale.x);
    const std::string line = "[IdleHint.Show] " + tool->gameObject()->name();
    auto lines = app.log().texts(engine::LogLevel::Info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 4);

    // A touch: the next idle spell begins with a spoken hint again.
    Press({5, 3.5f});
    app.Step();
    Release();
    app.StepSeconds(4 * game::StageTool::kBounceBeat);
    EXPECT_EQ(tool->transform()->localScale(), scale);
    app.StepSeconds(IdleHint::kIdleSeconds + 0.1);
    EXPECT_EQ(hint->hintsShown(), 5);
    EXPECT_EQ(Said(prompt), 6);
}

TEST_F(IdleHintTest, TheSuctionToolCallsWhenItArrivesAndAgainWhileTheChildWaits) {
    StartPlaying();
    const Vector3 scale = tool->transform()->localScale();
    app.StepSeconds(1);
    boca->FillWater(0.8f, true);
    ASSERT_TRUE(aspirador->isIn);
    EXPECT_TRUE(aspirador->_TooHighMarker->activeSelf()) << "the water reads as too high";
    EXPECT_EQ(Said("/stage/drain"), 0) << "not before it is there";
    app.StepSeconds(game::Aspirador::kSlideDuration + 0.05);
    EXPECT_EQ(Said("/stage/drain"), 1);
    EXPECT_EQ(aspirador->calls(), 1);
    app.StepSeconds(game::Aspirador::kWiggleDuration / 3);
    EXPECT_NE(aspirador->transform()->rotation(), 0) << "it wiggles";

    // Still idle: the hint is the suction tool's, not the stage tool's.
    app.StepSeconds(IdleHint::kIdleSeconds - 1);
    EXPECT_EQ(Said("/stage/drain"), 2);
    EXPECT_EQ(aspirador->calls(), 2);
    EXPECT_EQ(tool->transform()->localScale(), scale);

    // Drained and let go low enough, it leaves and the mark goes with it.
    Grab(aspirador);
    TipTo(aspirador, aspirador->_InteractionArea.get(), boca->transform()->position());
    ASSERT_TRUE(RunUntil([&] { return boca->_waterAmount <= game::Aspirador::kLeaveLevel; }));
    Release();
    EXPECT_FALSE(aspirador->isIn);
    EXPECT_FALSE(aspirador->_TooHighMarker->activeSelf());
}

}  // namespace
}  // namespace game_test
