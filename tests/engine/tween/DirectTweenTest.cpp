// The direct float tween writes the same values as the getter/setter form, frame by frame, and
// ends and stops the same way.
#include <functional>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using tween_test::Box;
using tween_test::TweenFixture;

class DirectTween : public TweenFixture {};

// One way of configuring a tween, applied alike to both forms so that they differ only in how they
// write the value.
struct Options {
    const char* name;
    std::function<Tween(Tween)> options;
};

TEST_F(DirectTween, WritesWhatTheSetterFormWritesAndEndsExactlyAtItsTarget) {
    const std::vector<Options> setups = {
        {"plain", [](Tween t) { return t; }},
        {"eased", [](Tween t) { return t.SetEase(Ease::InOutCubic); }},
        {"delayed", [](Tween t) { return t.SetDelay(0.25f); }},
        {"yoyo", [](Tween t) { return t.SetLoops(3, LoopType::Yoyo); }},
        {"incremental", [](Tween t) { return t.SetLoops(2, LoopType::Incremental); }},
        {"relative", [](Tween t) { return t.SetRelative(); }},
        {"from", [](Tween t) { return t.From(); }},
    };
    for (const Options& setup : setups) {
        SCOPED_TRACE(setup.name);
        Box viaSetter{2};
        float direct = 2;
        Tween a = setup.options(viaSetter.To(7.5f, 0.7f));
        Tween b = setup.options(Tween::To(nullptr, &direct, 7.5f, 0.7f));
        // Compared before the first step because From writes its start value at once, while the
        // other setups must still leave both at 2.
        EXPECT_EQ(direct, viaSetter.x);
        while (a.IsActive()) {
            Step();
            // The comparison is exact, since both forms should do the same float arithmetic.
            // ASSERT ends the test at the first frame that differs.
            ASSERT_EQ(direct, viaSetter.x) << "frame " << frame;
        }
        EXPECT_FALSE(b.IsActive());
    }
}

TEST_F(DirectTween, EndsExactlyAtItsTargetAndCompletes) {
    float value = 0;
    bool completed = false;
    Tween::To(nullptr, &value, 3.3f, 0.5f).OnComplete([&] { completed = true; });
    // 0.5 s is 30 frames at 60 a second, so frame 29 is the last one before the end.
    Step(29);
    EXPECT_LT(value, 3.3f);
    EXPECT_FALSE(completed);
    Step();
    EXPECT_EQ(value, 3.3f);
    EXPECT_TRUE(completed);
}

TEST_F(DirectTween, StopsWithoutTouchingItsValueOnceItsTargetIsDestroyed) {
    auto* go = engine::GameObject::Create("target");
    float value = 0;
    Tween t = Tween::To(go, &value, 10, 1);
    Step(10);
    engine::Destroy(go);  // takes effect at the end of the next frame
    Step();
    // Read after the step in which the destruction takes effect, as the tween may still write
    // during that frame.
    float last = value;
    Step(60);
    EXPECT_EQ(value, last);
    EXPECT_LT(value, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(DirectTween, PlaysInsideASequenceAndIsKilledWithItsTarget) {
    auto* go = engine::GameObject::Create("target");
    float value = 0;
    // The interval fills frames 1 to 30 and the tween frames 31 to 60, so frame 45 is half way, at
    // 2. The child has no target of its own; the sequence holds go.
    engine::Sequence::Create(go).AppendInterval(0.5f).Append(
        Tween::To(nullptr, &value, 4, 0.5f).SetEase(Ease::Linear));
    Step(30);
    EXPECT_NEAR(value, 0, 1e-4f);
    Step(15);
    EXPECT_NEAR(value, 2, 1e-4f);
    Step(15);
    EXPECT_EQ(value, 4);

    float other = 0;
    Tween t = Tween::To(go, &other, 1, 1);
    Step(3);
    // The true asks for completion, so the value jumps to 1 after only 3 of its 60 frames.
    Tween::KillAll(go, true);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
