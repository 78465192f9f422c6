// The sparkle under the finger: in the game scene's world, and above the menu's interface.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/GameScene.h"
#include "game/effects/ScreenSparkle.h"
#include "game/effects/TouchParticleEmiter.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace game_tests {
namespace {

using engine::Vector3;

// Touches are given in world units here. Each test builds on the loaded game scene, whose emitter
// is looked up again on each call and not kept.
class TouchSparkle : public GameScene {
protected:
    // Gives the emitter's particle system only when the scene holds exactly one; none or a
    // duplicate gives null, so the null check in the test covers both.
    engine::ParticleEmitter* sparkle() {
        auto emitters = engine::FindObjectsOfType<game::TouchParticleEmiter>();
        return emitters.size() == 1 ? emitters[0]->_ParticleSystem.get() : nullptr;
    }
    // Dereferences sparkle() unchecked, so a test must first assert that it is not null. x and y
    // may differ by 0.05, but z has to be exactly 0.
    void ExpectAt(const Vector3& at) {
        Vector3 p = sparkle()->transform()->position();
        EXPECT_NEAR(p.x, at.x, 0.05f);
        EXPECT_NEAR(p.y, at.y, 0.05f);
        EXPECT_EQ(p.z, 0);
    }
};

TEST_F(TouchSparkle, EachPressSparklesWhereTheFingerTouchesAndNothingElseMovesIt) {
    app.StepSeconds(4);  // the cameras have settled on the mouth
    ASSERT_NE(sparkle(), nullptr);
    EXPECT_EQ(sparkle()->particleCount(), 0) << "no sparkle before a touch";
    // The second point lies far from the first, so a sparkle left at the old place would fail.
    for (Vector3 at : {Vector3{-3, 2.5f}, Vector3{4, -1}}) {
        pointer.Press(at);
        ExpectAt(at);
        EXPECT_TRUE(sparkle()->isPlaying());
        EXPECT_GT(sparkle()->particleCount(), 0);
        // Dragging one unit each way and letting go must leave the sparkle at the press: after a
        // press at (-3, 2.5) it is still there, not at (-2, 3.5).
        pointer.Move(at + Vector3{1, 1});
        pointer.Release();
        ExpectAt(at);
    }
}

TEST(MenuSparkle, ATapOnTheMenuSparklesAroundTheFingerAboveEverything) {
    testing_support::TestApp app;
    testing_support::PointerDriver pointer;
    app.Load("CharacterSelection");
    app.Step(3);
    auto sparkles = engine::FindObjectsOfType<game::ScreenSparkle>();
    ASSERT_EQ(sparkles.size(), 1u);
    const auto& sparks = sparkles[0]->_Sparks;
    for (const auto& spark : sparks) EXPECT_FALSE(spark->gameObject()->activeSelf());
    engine::Vector2 at{200, 150};
    pointer.PressScreen(at);
    // Half the lifetime catches the sparks in flight, when they are active and already away from
    // the finger.
    app.StepSeconds(game::ScreenSparkle::kSeconds / 2);
    for (const auto& spark : sparks) {
        ASSERT_TRUE(spark->gameObject()->activeSelf());
        engine::Vector2 centre =
            engine::RectTransform::Of(spark->gameObject())->ScreenRect().center();
        float away = (centre - at).magnitude();
        EXPECT_GT(away, 5) << "flying out";
        EXPECT_LT(away, 200) << "around the finger";
    }
    pointer.Release();
    // With the half already passed this makes one and a half lifetimes, so each spark has to be
    // inactive again.
    app.StepSeconds(game::ScreenSparkle::kSeconds);
    for (const auto& spark : sparks) EXPECT_FALSE(spark->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game_tests
