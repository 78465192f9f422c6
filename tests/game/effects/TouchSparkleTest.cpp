// The sparkle under the finger in the game scene.
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/effects/TouchParticleEmiter.h"

namespace game_tests {
namespace {

using engine::Vector3;

class TouchSparkle : public GameScene {
protected:
    engine::ParticleEmitter* sparkle() {
        auto emitters = engine::FindObjectsOfType<game::TouchParticleEmiter>();
        return emitters.size() == 1 ? emitters[0]->_ParticleSystem.get() : nullptr;
    }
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
    for (Vector3 at : {Vector3{-3, 2.5f}, Vector3{4, -1}}) {
        pointer.Press(at);
        ExpectAt(at);
        EXPECT_TRUE(sparkle()->isPlaying());
        EXPECT_GT(sparkle()->particleCount(), 0);
        pointer.Move(at + Vector3{1, 1});
        pointer.Release();
        ExpectAt(at);
    }
}

}  // namespace
}  // namespace game_tests
