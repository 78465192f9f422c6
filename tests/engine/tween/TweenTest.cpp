/*
 * Checks when tweens start, write and end, and how they are controlled through handles. The
 * fixture steps a headless engine at 60 frames a second, so a 1 s tween to 10 moves by 10 / 60 a
 * frame if linear and lands on frame 60. Tests stop one frame short of an end and then step once
 * more to pin the exact frame. Values at an end are compared exactly, values on the way with a
 * tolerance. The TweenControl tests then cover killing, pausing, callbacks, destroyed targets and
 * reused records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using tween_test::Box;

namespace {

using TweenTiming = tween_test::TweenFixture;
using TweenControl = tween_test::TweenFixture;

TEST_F(TweenTiming, FirstUpdateAdvancesOneFrameAndTheLastLandsExactlyOnTheEnd) {
    Box b;
    bool done = false;
    Tween t = b.To(10, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    EXPECT_EQ(b.x, 0) << "nothing moves before the next Animate phase";
    Step();
    EXPECT_NEAR(b.x, 10.0f / 60, 1e-5);
    // Brings the count to 59 frames, the last before the end, where the tween must still be active
    // and short of 10.
    Step(58);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(done);
    EXPECT_LT(b.x, 10);
    Step();
    EXPECT_EQ(b.x, 10.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, CompletesOnTheFrameWhereItsDurationIsReached) {
    struct Case {
        float duration;
        int frame;
    };
    // A duration that is not a whole number of frames ends on the next one: 0.26 s is 15.6 frames,
    // so 16. A zero duration still waits for the first update.
    const Case cases[] = {
        {0, 1},
        {0.1f, 6},
        {0.25f, 15},
        {0.26f, 16},
        {1 / 3.0f, 20},
        {0.5f + 5e-7f, 30},  // within the tolerance of frame 30's time
        {0.5f + 1e-5f, 31},
    };
    // Has its full size before the first tween is made, because the tweens keep pointers to the
    // boxes and growing the vector could move them.
    std::vector<Box> boxes(std::size(cases));
    std::vector<std::string> expected;
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string name = "case" + std::to_string(i);
        boxes[i].To(1, cases[i].duration).OnComplete(Note(name));
        expected.push_back(name + "@" + std::to_string(cases[i].frame));
    }
    Step(40);
    // The journal is in order of completion and the expected list in order of the cases, so both
    // are sorted before they are compared.
    std::sort(journal.begin(), journal.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(journal, expected);
}

TEST_F(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Box b{2};
    Tween t = b.To(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(29);
    EXPECT_EQ(b.x, 2);
    b.x = 4;  // changed during the delay: the tween starts from here
    // Reaches frame 60, 30 frames past the delay. The tween goes from 4 to 10, so half way is 4 +
    // 6 / 2 = 7.
    Step(31);
    EXPECT_NEAR(b.x, 7, 1e-5);
    Step(29);
    EXPECT_TRUE(t.IsActive());
    Step();
    EXPECT_EQ(b.x, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, LoopsOfEveryKindAreExactAtTheirBoundaries) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<std::pair<int, float>> at;  // frame, value; one loop is 60 frames, 0 to 10
        int endFrame;                           // -1: still running at frame 600
    };
    // A loop boundary shows the start of the next loop, except at the last one: Restart reads 0 at
    // frame 60 but 10 at frame 120. Incremental adds 10 a loop, so frame 150 is half way through
    // the third, at 25.
    const std::vector<Case> cases = {
        {LoopType::Restart, 2, {{30, 5}, {60, 0}, {90, 5}, {120, 10}}, 120},
        {LoopType::Yoyo, 2, {{30, 5}, {60, 10}, {90, 5}, {120, 0}}, 120},
        {LoopType::Incremental, 3, {{30, 5}, {60, 10}, {90, 15}, {120, 20}, {180, 30}}, 180},
        {LoopType::Yoyo, -1, {{60, 10}, {120, 0}, {150, 5}, {180, 10}, {600, 0}}, -1},
        {LoopType::Restart, -1, {{90, 5}, {600, 0}}, -1},
        {LoopType::Incremental, -1, {{150, 25}, {600, 100}}, -1},
    };
    std::vector<Box> boxes(cases.size());
    std::vector<Tween> tweens;
    for (size_t i = 0; i < cases.size(); ++i)
        tweens.push_back(
            boxes[i].To(10, 1).SetEase(Ease::Linear).SetLoops(cases[i].loops, cases[i].type));
    while (frame < 600) {
        Step();
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            for (auto [f, v] : c.at)
                if (f == frame) {
                    // Frames divisible by 60 fall on loop boundaries, where the value must be
                    // exact even after ten loops; between them rounding is allowed.
                    if (f % 60 == 0)
                        EXPECT_EQ(boxes[i].x, v) << "case " << i << " frame " << f;
                    else
                        EXPECT_NEAR(boxes[i].x, v, 1e-4) << "case " << i << " frame " << f;
                }
            // The test for a positive endFrame keeps the endless cases, marked -1, from counting
            // as ended.
            bool ended = c.endFrame > 0 && frame >= c.endFrame;
            ASSERT_EQ(tweens[i].IsActive(), !ended) << "case " << i << " frame " << frame;
        }
    }
}

TEST_F(TweenTiming, FromStartsAtTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
    // With From the given value is the start and the current 10 the end. The relative form adds
    // the two, so it starts at 10 + 5 = 15 and at half time is at 15 - 5 * 0.75 = 11.25.
    Box plain{10}, relative{10};
    plain.To(0, 1).From();
    relative.To(5, 1).From(true);
    EXPECT_EQ(plain.x, 0) << "shown before the first update";
    EXPECT_EQ(relative.x, 15);
    Step(30);
    EXPECT_NEAR(plain.x, 7.5f, 1e-4) << "out-quad by default: 0.75 of the way at half time";
    EXPECT_NEAR(relative.x, 11.25f, 1e-4);
    Step(30);
    EXPECT_EQ(plain.x, 10);
    EXPECT_EQ(relative.x, 10);
}

TEST_F(TweenTiming, RelativeEndIsAnOffsetFromTheValueAtTheStart) {
    Box b{3};
    b.To(4, 1).SetRelative().SetDelay(0.5f);
    Step(10);
    // Set during the delay, so the offset is taken from here: 5 + 4 = 9, not 3 + 4 = 7.
    b.x = 5;
    Step(80);
    EXPECT_EQ(b.x, 9);
}

TEST_F(TweenTiming, SpeedBasedDurationIsDistanceOverSpeed) {
    Box b{2};
    engine::Vector2 v{0, 0};
    // When speed based, the second argument is units per second. Here 10 units take 2 s, or 120
    // frames. The vector tween measures the straight-line distance, 5, which takes 0.5 s or 30
    // frames.
    Tween byFloat = b.To(12, 5).SetSpeedBased().SetEase(Ease::Linear);  // 10 units at 5/s
    Tween byVector = Tween::To(
                         nullptr, [&] { return v; }, [&](engine::Vector2 p) { v = p; },
                         engine::Vector2{3, 4}, 10)
                         .SetSpeedBased();  // 5 units at 10/s
    Step(29);
    EXPECT_TRUE(byVector.IsActive());
    Step();
    EXPECT_EQ(v, (engine::Vector2{3, 4}));
    EXPECT_FALSE(byVector.IsActive());
    Step(30);
    EXPECT_NEAR(b.x, 7, 1e-4);
    Step(59);
    EXPECT_TRUE(byFloat.IsActive());
    Step();
    EXPECT_EQ(b.x, 12);
    EXPECT_FALSE(byFloat.IsActive());
}

TEST_F(TweenTiming, AnglesTakeTheShortWayUnlessToldOtherwise) {
    float shortWay = 350, fullWay = 0, relative = 30;
    auto angle = [](float& a, float end, engine::RotateMode mode) {
        return Tween::ToAngle(
                   nullptr, [&a] { return a; }, [&a](float v) { a = v; }, end, 1, mode)
            .SetEase(Ease::Linear);
    };
    angle(shortWay, 10, engine::RotateMode::Shortest);
    angle(fullWay, 720, engine::RotateMode::Beyond360);
    angle(relative, 450, engine::RotateMode::Shortest).SetRelative();
    Step(30);
    EXPECT_NEAR(shortWay, 360, 1e-3) << "350 to 10 passes through 0, not back through 180";
    EXPECT_NEAR(fullWay, 360, 1e-3);
    EXPECT_NEAR(relative, 255, 1e-3);
    Step(30);
    // The result is not wrapped back into 0 to 360: the short way from 350 to 10 is +20, which
    // ends at 370.
    EXPECT_EQ(shortWay, 370);
    EXPECT_EQ(fullWay, 720);
    // A relative angle turns by the full amount even in Shortest mode: 30 + 450 = 480, passing 255
    // half way.
    EXPECT_EQ(relative, 480);
}

TEST_F(TweenTiming, TheTweenCreatedLastWinsOnASharedProperty) {
    Box b;
    Tween older = b.To(10, 1);
    b.To(-10, 0.5f);
    Step(30);
    EXPECT_EQ(b.x, -10) << "the newer tween wrote last";
    // The older tween is not stopped by the newer one. Both write in the same frame, and the later
    // write stays.
    EXPECT_TRUE(older.IsActive());

    // Order is creation order even when a new tween reuses an older record.
    Box c;
    Tween doomed = c.To(5, 5);
    Tween runner = c.To(-10, 2);
    doomed.Kill();
    Step();
    Tween newest = c.To(10, 0.5f);
    // This makes the case meaningful: newest sits in a slot before runner's, so an update in slot
    // order would let runner write last and leave c.x short of 10.
    EXPECT_EQ(newest.id().index, doomed.id().index) << "the record was recycled";
    Step(30);
    EXPECT_EQ(c.x, 10);
    EXPECT_TRUE(runner.IsActive());
}

TEST_F(TweenTiming, TimeScaleZeroFreezesGameTimeTweensOnly) {
    Box game, unscaled;
    game.To(10, 1).SetEase(Ease::Linear);
    Tween free = unscaled.To(10, 1).SetEase(Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(game.x, 0);
    EXPECT_NEAR(unscaled.x, 5, 1e-4);
    engine::Time::SetTimeScale(2);
    // 15 frames at double speed are 0.5 s of game time, so the game tween is half way. The
    // unscaled one has had 45 frames, or 0.75 s.
    Step(15);
    EXPECT_NEAR(game.x, 5, 1e-4) << "15 frames at double speed";
    EXPECT_NEAR(unscaled.x, 7.5f, 1e-4);
    // Changing the clock in mid-flight keeps the time already played: 0.75 s plus 0.5 s of game
    // time passes the end.
    free.SetUpdate(false);
    Step(15);
    EXPECT_EQ(unscaled.x, 10);
}

TEST_F(TweenControl, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    Box stopped, completed, delayed;
    int calls = 0;
    Tween a = stopped.To(10, 1).OnComplete([&] { ++calls; });
    Tween b = completed.To(10, 1).OnComplete([&] { ++calls; });
    Tween c = delayed.To(10, 1).SetDelay(5).SetRelative();
    // Changed while the 5 s delay is still running. The relative end is worked out from this value
    // on completion, giving 1 + 10 = 11.
    delayed.x = 1;
    Step(30);
    float held = stopped.x;
    a.Kill();
    // Kill with true completes first, so the value jumps to its end and the callback runs; a plain
    // Kill does neither.
    b.Kill(true);
    c.Complete();
    EXPECT_EQ(calls, 1) << "only the completed one calls back";
    EXPECT_EQ(completed.x, 10);
    EXPECT_EQ(delayed.x, 11) << "completing before the start reads the start value first";
    Step(30);
    EXPECT_EQ(stopped.x, held);
    EXPECT_EQ(calls, 1);
    for (const Tween& t : {a, b, c}) EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, CompletingAForeverLoopEndsItsCurrentLoop) {
    Box restart, yoyoOut, yoyoBack;
    Tween r = restart.To(10, 1).SetLoops(-1);
    Tween o = yoyoOut.To(10, 1).SetLoops(-1, LoopType::Yoyo);
    Tween k = yoyoBack.To(10, 1).SetLoops(-1, LoopType::Yoyo).SetDelay(1);
    // The delay takes 60 of k's 150 frames, which leaves 90: one loop out and half of the way
    // back. Its current loop therefore ends at 0, and the other two at 10.
    Step(150);  // restart and o in their third loop, k in its second (the way back)
    for (const Tween& t : {r, o, k}) t.Complete();
    EXPECT_EQ(restart.x, 10);
    EXPECT_EQ(yoyoOut.x, 10);
    EXPECT_EQ(yoyoBack.x, 0);
    for (const Tween& t : {r, o, k}) EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, PauseHoldsTheTweenAndPlayResumesIt) {
    Box b;
    Tween t = b.To(10, 1).SetEase(Ease::Linear);
    Step(30);
    t.Pause();
    float held = b.x;
    // These 30 frames do not count towards the duration, so 30 more are needed after Play, the
    // last of which lands on 10.
    Step(30);
    EXPECT_EQ(b.x, held);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    Step(29);
    EXPECT_TRUE(t.IsActive());
    Step();
    EXPECT_EQ(b.x, 10);
}

TEST_F(TweenControl, KillAllEndsEveryTweenOfOneTarget) {
    auto* one = engine::GameObject::Create("one");
    auto* other = engine::GameObject::Create("other");
    float a = 0, b = 0, c = 0;
    auto on = [](engine::Object* target, float& v) {
        return Tween::To(
            target, [&v] { return v; }, [&v](float x) { v = x; }, 10, 1);
    };
    Tween ta = on(one, a), tb = on(one, b), tc = on(other, c);
    engine::Sequence seq = engine::Sequence::Create(one).AppendInterval(1);
    Step(6);
    // Reaches the tweens and the sequence that belong to this target, and with true completes
    // them. The tween on the other object must go on.
    Tween::KillAll(one, true);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 10);
    EXPECT_FALSE(ta.IsActive() || tb.IsActive() || seq.IsActive());
    EXPECT_TRUE(tc.IsActive());
    Tween::KillAll(other);
    // Without the second argument nothing is completed, so the value stays where it was after 6
    // frames.
    EXPECT_LT(c, 10);
    EXPECT_FALSE(tc.IsActive());
}

TEST_F(TweenControl, ADestroyedTargetStopsItsTweenWithoutTouchingIt) {
    auto* go = engine::GameObject::Create("target");
    int writes = 0, updates = 0;
    bool completed = false;
    Tween t = Tween::To(
                  go, [] { return 0.0f; }, [&](float) { ++writes; }, 1, 1)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { completed = true; });
    Step(10);
    EXPECT_EQ(writes, 10);
    engine::Destroy(go);  // takes effect at the end of the next frame
    Step(5);
    EXPECT_EQ(writes, 11);
    EXPECT_EQ(updates, 11);
    EXPECT_FALSE(t.IsActive());
    // Losing the target counts as a kill, not as an end, so the completion callback must not run.
    EXPECT_FALSE(completed);
}

TEST_F(TweenControl, CallbacksMayCreateAndKillTweensDuringTheUpdate) {
    Box a, b, late, self;
    // Declared ahead of the callbacks, which capture the handles by reference and see the values
    // assigned to them later.
    Tween tb, lateTween;
    a.To(1, 0.1f).OnComplete([&] {
        lateTween = late.To(10, 1).SetEase(Ease::Linear);
        tb.Kill();
    });
    // Created after a, so it is updated after a in each frame. That order lets a's callback stop
    // it before it writes in frame 6.
    tb = b.To(1, 1);
    Tween selfKill;
    selfKill = self.To(1, 1).OnUpdate([&] { selfKill.Kill(); });
    Step(5);
    float bHeld = b.x;
    EXPECT_GT(bHeld, 0);
    Step();  // a completes, kills b before b's turn, and starts `late`
    EXPECT_EQ(b.x, bHeld);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(late.x, 0) << "a tween made during the pass waits for the next frame";
    EXPECT_TRUE(lateTween.IsActive());
    Step();
    EXPECT_NEAR(late.x, 10.0f / 60, 1e-5);
    EXPECT_FALSE(selfKill.IsActive());
    EXPECT_NEAR(self.x, 1 - (1 - 1 / 60.0f) * (1 - 1 / 60.0f), 1e-5) << "one update, then gone";
}

TEST_F(TweenControl, AHandleToAnEndedTweenDoesNothing) {
    Tween none;
    // A handle that never had a tween accepts the whole chain of calls and ignores it.
    none.SetEase(Ease::InBack).SetDelay(1).SetLoops(3).Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());

    Box old, fresh;
    Tween ended = old.To(1, 0.1f);
    // The tween ends in frame 6, and one more step is run before the next tween is made, which
    // must then take over its record.
    Step(7);
    Tween live = fresh.To(1, 1);
    ASSERT_EQ(live.id().index, ended.id().index) << "the record was recycled";
    // Both handles now carry the same index, so the index alone cannot decide. If the old handle
    // still matched, these calls would pause, reconfigure and kill the live tween.
    ended.Pause();
    ended.SetDelay(10).SetLoops(-1);
    ended.Kill();
    EXPECT_TRUE(live.IsPlaying());
    Step(60);
    EXPECT_EQ(fresh.x, 1);
}

TEST_F(TweenControl, EngineResetDropsEveryTween) {
    Box b;
    Tween t = b.To(10, 1);
    Step(3);
    float held = b.x;
    engine::Engine::Get().Reset();
    // The handle outlives the reset and must report that its tween is gone; the later steps show
    // that nothing writes to the box any more.
    EXPECT_FALSE(t.IsActive());
    Step(3);
    EXPECT_EQ(b.x, held);
}

TEST_F(TweenControl, AThrowingCallbackIsLoggedAndTheOthersCarryOn) {
    Box a, b;
    Tween thrower = a.To(1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Tween after = b.To(1, 1).SetEase(Ease::Linear);
    // The callback throws in frame 6, before the other tween has its turn. That one must still get
    // its sixth update: 6 / 60 = 0.1.
    Step(6);
    EXPECT_TRUE(app.log().Contains("boom"));
    EXPECT_FALSE(thrower.IsActive());
    EXPECT_TRUE(after.IsActive());
    EXPECT_NEAR(b.x, 0.1f, 1e-5);
}

}  // namespace
