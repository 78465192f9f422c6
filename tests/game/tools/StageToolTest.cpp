// The pattern every stage tool shares, seen on the drill: it rises at its stage, follows the
// finger, returns when released, and sinks away and switches off at the next stage.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/ToolScene.h"
#include "game/tools/ToolArt.h"

namespace game_test {
namespace {

using engine::Vector3;

class StageToolTest : public ToolScene {
protected:
    int grapped = 0, dropped = 0;
    engine::EventToken grappedToken = game::Fresa::FresaGrapped.Add([this] { ++grapped; });
    engine::EventToken droppedToken = game::Fresa::FresaDropped.Add([this] { ++dropped; });
    ~StageToolTest() override {
        game::Fresa::FresaGrapped.Remove(grappedToken);
        game::Fresa::FresaDropped.Remove(droppedToken);
    }
};

TEST_F(StageToolTest, RisesFollowsReturnsAndSinksAway) {
    Build({{.at = {0, 2.2f}, .carie = EstadoCarie::carie}});
    const Vector3 rest = fresa->transform()->position();
    ASSERT_TRUE(RunUntilStage(Stage::Cavities));
    app.Step();
    // From 5 units below its place (one frame of the rise gone), there 0.3 s later.
    EXPECT_LT(fresa->transform()->position().y, rest.y - 4);
    EXPECT_GE(fresa->transform()->position().y, rest.y - 5);
    app.StepSeconds(0.3);
    EXPECT_EQ(fresa->transform()->position(), rest);
    EXPECT_EQ(fresa->startPosition(), rest.xy());

    // A finger a little beside the drawing still takes the drill.
    engine::Rect drawn = fresa->GetComponent<engine::SpriteRenderer>()->bounds();
    Press({drawn.xMax() + game::ToolArt::kGrabMargin / 2, drawn.y + drawn.height / 2});
    MoveTo({3, -1});
    EXPECT_EQ(grapped, 1);
    EXPECT_NEAR(Vector3::Distance(fresa->transform()->position(), {3, -1}), 0, 0.01f);
    Release();
    EXPECT_EQ(dropped, 1);
    app.StepSeconds(0.1);
    // Grabbed again halfway back: the return stops and the drill follows the finger again.
    Grab(fresa);
    MoveTo({3.5f, -1});
    EXPECT_NEAR(Vector3::Distance(fresa->transform()->position(), {3.5f, -1}), 0, 0.01f);
    Release();
    app.StepSeconds(0.2);
    EXPECT_EQ(fresa->transform()->position(), rest);
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Cavities);

    // Drilled and released: the next stage sinks the drill 5 units from where it was let go.
    Grab(fresa);
    TipTo(fresa, fresa->_InteractionArea.get(), teeth[0]);
    ASSERT_TRUE(RunUntil([&] { return teeth[0]->EstadoCarie() != EstadoCarie::carie; }));
    Vector3 released = fresa->transform()->position();
    Release();
    EXPECT_EQ(dentist->CurrentGameState(), Stage::Filling);
    EXPECT_TRUE(fresa->gameObject()->activeSelf());
    app.StepSeconds(0.3);
    EXPECT_FALSE(fresa->gameObject()->activeSelf());
    EXPECT_NEAR(fresa->transform()->position().y, released.y - 5, 0.01f);
    EXPECT_TRUE(empastador->gameObject()->activeSelf());
}

// Picking a tool up answers at once, and letting it go away from every tooth is never silent:
// it goes back to its place with a soft sound. The suction tool does the same.
TEST_F(StageToolTest, PickingUpAndLettingGoAwayFromAnyToothSoundsAndSendsTheToolBack) {
    Build({{.at = {0, 2.2f}, .carie = EstadoCarie::carie}});
    ASSERT_TRUE(RunUntilStage(Stage::Cavities));
    app.StepSeconds(0.3);
    const Vector3 rest = fresa->transform()->position();
    Grab(fresa);
    MoveTo({-5, -1});  // nowhere near the tooth
    EXPECT_EQ(Played("audio/tool_pick"), 1);
    EXPECT_EQ(Played("audio/tool_back"), 0);
    Release();
    EXPECT_EQ(Played("audio/tool_back"), 1);
    app.StepSeconds(game::StageTool::kReturnDuration + 0.05f);
    EXPECT_EQ(fresa->transform()->position(), rest);
    EXPECT_EQ(teeth[0]->EstadoCarie(), EstadoCarie::carie);

    boca->FillWater(1, true);
    app.StepSeconds(game::Aspirador::kSlideDuration + 0.05f);
    Grab(aspirador);
    MoveTo({-5, -1});
    Release();
    EXPECT_EQ(Played("audio/tool_pick"), 2);
    EXPECT_EQ(Played("audio/tool_back"), 2);
}

// A child's finger is not precise: a tip that passes beside a tooth, a few millimetres off its
// edge, still works on it; well beyond a fingertip it does not.
TEST_F(StageToolTest, ATipThatPassesNearAToothTreatsIt) {
    struct Case {
        float offEdge;  // world units beside the tooth's drawing (a unit is about 7 mm)
        bool treats;
    };
    for (Case c : {Case{0.35f, true}, Case{1.2f, false}}) {
        SCOPED_TRACE(c.offEdge);
        Build({{.at = {0, 2.2f}, .estado = Estado::sucio}});
        ASSERT_TRUE(RunUntilStage(Stage::Wash));
        app.StepSeconds(0.3);
        game::Diente* tooth = teeth[0];
        engine::Shape2D box = tooth->_Trigger->worldShape();
        float halfWidth = box.halfSize.x;
        Grab(cepillo);
        Vector3 beside = tooth->transform()->position() + Vector3{halfWidth + c.offEdge, 0};
        TipTo(cepillo, cepillo->_InteractionArea.get(), beside);
        app.StepSeconds(2);  // the dirt fades over about 50 steps of contact
        EXPECT_EQ(tooth->EstadoDiente() != Estado::sucio, c.treats);
        Release();
    }
}

}  // namespace
}  // namespace game_test
