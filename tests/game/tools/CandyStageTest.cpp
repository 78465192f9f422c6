// The candy stage played to its end with the tweezers and the cup.
#include <gtest/gtest.h>

#include "game/ToolScene.h"

namespace game_test {
namespace {

using engine::Vector3;

class CandyStageTest : public ToolScene {
protected:
    int grapped = 0, dropped = 0;
    engine::EventToken grappedToken =
        game::PinzasGominolas::PinzasGominolasGrapped.Add([this] { ++grapped; });
    engine::EventToken droppedToken =
        game::PinzasGominolas::PinzasGominolasDropped.Add([this] { ++dropped; });
    ~CandyStageTest() override {
        game::PinzasGominolas::PinzasGominolasGrapped.Remove(grappedToken);
        game::PinzasGominolas::PinzasGominolasDropped.Remove(droppedToken);
    }

    engine::GameObject* tips() { return pinzasGominolas->_GrapArea.get(); }
    // Carries the held candy towards the cup until it drops.
    bool CarryToCup() {
        return MoveToUntil(PointerFor(pinzasGominolas, tips(), vaso->transform()->position()),
                           [&] { return !pinzasGominolas->gominolaAgarrada(); });
    }
};

TEST_F(CandyStageTest, EachCandyIsPickedCarriedAndDroppedIntoTheCup) {
    Build({{.at = {-1, 2.2f}}, {.at = {1, 0.8f}}}, {{-1, 2.0f}, {1, 1.0f}});
    game::Gominola *first = candies[0], *second = candies[1];
    ASSERT_TRUE(RunUntilStage(Stage::Candies));
    app.StepSeconds(0.3);
    EXPECT_FALSE(vaso->isIn);

    Grab(pinzasGominolas);
    TipTo(pinzasGominolas, tips(), first->transform()->position());
    EXPECT_EQ(grapped, 1);
    ASSERT_EQ(pinzasGominolas->gominolaAgarrada(), first);
    EXPECT_EQ(first->transform()->parent(), tips()->transform());
    EXPECT_EQ(first->transform()->localPosition(), Vector3{});
    EXPECT_EQ(Played("audio/candy_pick"), 1);
    EXPECT_TRUE(vaso->isIn);

    // A second candy touched while one is held stays where it is.
    TipTo(pinzasGominolas, tips(), second->transform()->position());
    EXPECT_EQ(pinzasGominolas->gominolaAgarrada(), first);
    EXPECT_NE(second->transform()->parent(), tips()->transform());
    EXPECT_EQ(Played("audio/candy_pick"), 1);

    // Let go away from the cup: the candy goes back to the tray with the tweezers.
    Release();
    EXPECT_EQ(dropped, 1);
    app.StepSeconds(0.2);
    EXPECT_EQ(pinzasGominolas->transform()->position().xy(), pinzasGominolas->startPosition());
    EXPECT_EQ(first->transform()->parent(), tips()->transform());

    Grab(pinzasGominolas);
    ASSERT_TRUE(CarryToCup());
    EXPECT_TRUE(first->Dropped());
    EXPECT_TRUE(pinzasGominolas->estaGominolaAgarrada());  // still flying
    EXPECT_EQ(LogCount("GameState Over: Candies"), 0u);
    app.StepSeconds(0.2);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), vaso->_ObjectsHolder->transform());
    EXPECT_FALSE(pinzasGominolas->estaGominolaAgarrada());
    EXPECT_EQ(Played("audio/candy_drop"), 1);
    EXPECT_FALSE(vaso->isIn);  // leaving 0.4 s after the landing
    app.StepSeconds(0.4 + 0.3);
    EXPECT_EQ(vaso->transform()->position().x, vaso->startPosition().x - game::Vaso::kOffScreen);

    TipTo(pinzasGominolas, tips(), second->transform()->position());
    ASSERT_EQ(pinzasGominolas->gominolaAgarrada(), second);
    EXPECT_TRUE(vaso->isIn);
    ASSERT_TRUE(CarryToCup());
    // The stage is over as the last jump starts; the candy lands 0.2 s later all the same.
    EXPECT_EQ(LogCount("GameState Over: Candies"), 1u);
    EXPECT_NE(dentist->CurrentGameState(), Stage::Candies);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    app.StepSeconds(0.2);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->transform()->parent(), vaso->_ObjectsHolder->transform());
    app.StepSeconds(0.1);
    EXPECT_FALSE(pinzasGominolas->gameObject()->activeSelf());
    Release();
    // The first drag's end, then one exit for each stage the walk to the ending announced
    // (Tongs to Ending); the finger let go of tweezers already gone.
    EXPECT_EQ(dropped, 1 + 6);
}

}  // namespace
}  // namespace game_test
