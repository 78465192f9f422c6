// The suction tool: in above 0.7 of water, draining 0.005 a step on the mouth, away when let go
// at 0.4 or less.
#include <gtest/gtest.h>

#include "game/ToolScene.h"

namespace game_test {
namespace {

using engine::Vector3;
using game::Aspirador;

class AspiradorTest : public ToolScene {
protected:
    engine::GameObject* nozzle() { return aspirador->_InteractionArea.get(); }
    engine::Collider2D* mouthArea() { return boca->GetComponent<engine::Collider2D>(); }
    float releasedAt = 0;
    // Drains the mouth until the level is at most `level`, then lets go; the contact steps.
    ContactSteps* DrainTo(float level) {
        ContactSteps* probe = CountSteps(nozzle(), mouthArea(), nullptr);
        Grab(aspirador);
        TipTo(aspirador, nozzle(), kMouthAt);
        EXPECT_TRUE(RunUntil([&] { return boca->_waterAmount <= level; }));
        releasedAt = boca->_waterAmount;
        Release();
        return probe;
    }
};

TEST_F(AspiradorTest, ComesInAboveSevenTenthsAndLeavesWhenLetGoAtFourTenths) {
    Build({});
    app.Step(2);
    const Vector3 rest = kSuctionAt;
    EXPECT_EQ(aspirador->transform()->position(), (rest + Vector3{Aspirador::kOffScreen, 0}));

    boca->FillWater(0.7f, true);
    EXPECT_FALSE(aspirador->isIn);
    boca->FillWater(0.01f, true);
    EXPECT_TRUE(aspirador->isIn);
    app.StepSeconds(0.3);
    EXPECT_EQ(aspirador->transform()->position(), rest);

    // Let go above 0.4: back to its place, still on screen.
    float before = boca->_waterAmount;
    ContactSteps* contact = DrainTo(0.41f);
    app.StepSeconds(0.2);
    EXPECT_GT(releasedAt, Aspirador::kLeaveLevel);
    EXPECT_TRUE(aspirador->isIn);
    EXPECT_EQ(aspirador->transform()->position(), rest);
    float water = before;
    for (int i = 0; i < contact->steps; ++i) water -= Aspirador::kDrainPerStep;
    EXPECT_EQ(boca->_waterAmount, water);
    EXPECT_GT(Played("audio/suction"), 0);
    EXPECT_TRUE(aspirador->_InteractionParticles->isPlaying());

    // At 0.4 or below it returns to its height while it slides off to the right.
    DrainTo(Aspirador::kLeaveLevel);
    EXPECT_LE(releasedAt, Aspirador::kLeaveLevel);
    EXPECT_FALSE(aspirador->isIn);
    app.StepSeconds(0.3);
    EXPECT_EQ(aspirador->transform()->position(), (rest + Vector3{Aspirador::kOffScreen, 0}));
}

}  // namespace
}  // namespace game_test
