/*
 * Checks how a sequence places tweens, callbacks, intervals and other sequences on one timeline
 * and plays it forwards, backwards and in loops. The fixture steps 60 frames a second, so 0.5 s is
 * frame 30, and Note records each callback with the frame it ran in. Comparing the whole journal
 * fixes both the timing and the order within a frame. Later tests cover ownership: a nested tween
 * is driven, paused and ended by its sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using tween_test::Box;

namespace {

using SequenceTest = tween_test::TweenFixture;
using Journal = std::vector<std::string>;

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunAtTheirTimes) {
    Box a, b, c, d, e;
    // Append starts at the current end of the timeline and Join at the start of the item appended
    // before it. So a runs from 0 to 0.5, b from 0 to 0.25, c from 0.5 to 1 and d from 0.25 to
    // 0.75. The delay of e counts towards the length, which makes 1.5 s in all.
    Sequence s = Sequence::Create()
                     .Append(a.To(1, 0.5f).OnComplete(Note("a")))
                     .Join(b.To(1, 0.25f).OnComplete(Note("b")))   // 0 to 0.25
                     .Append(c.To(1, 0.5f).OnComplete(Note("c")))  // 0.5 to 1
                     .Insert(0.25f, d.To(1, 0.5f).OnComplete(Note("d")))
                     .InsertCallback(0.4f, Note("at 0.4"))
                     .Append(e.To(1, 0.25f).SetDelay(0.25f).OnComplete(Note("e")))  // 1.25 to 1.5
                     .AppendCallback(Note("end"))
                     .OnStart(Note("start"))
                     .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(10);
    c.x = 0.5f;  // c reads its start value when it starts, at 0.5 s
    Step(35);
    EXPECT_NEAR(c.x, 0.875f, 1e-4) << "half way from 0.5 to 1, out-quad";
    Step(25);
    EXPECT_EQ(e.x, 0) << "e waits out its own delay";
    Step(35);
    // Three entries share frame 90, and their order is part of the check: the tween's own
    // completion, then the callback at the end, then the sequence's completion.
    EXPECT_EQ(journal, (Journal{"start@1", "b@15", "at 0.4@24", "a@30", "d@45", "c@60", "e@90",
                                "end@90", "done@90"}));
    for (const Box* box : {&a, &b, &c, &d, &e}) EXPECT_EQ(box->x, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, TimeCarriesOverBetweenItemsSoNothingDrifts) {
    // Sized once and not grown afterwards, because each tween keeps a pointer to its Box.
    std::vector<Box> boxes(9);
    Sequence s = Sequence::Create().OnComplete(Note("done"));
    for (Box& b : boxes) s.Append(b.To(1, 0.11f).SetEase(Ease::Linear));
    // Had each tween been rounded up to whole frames, 0.11 s would take 7 frames and the nine
    // would end at frame 63 instead of 60.
    Step(30);  // 0.5 s: the fifth tween (0.44 to 0.55) is past half way
    EXPECT_EQ(boxes[3].x, 1);
    EXPECT_NEAR(boxes[4].x, 0.06f / 0.11f, 1e-4);
    EXPECT_EQ(boxes[5].x, 0);
    Step(30);
    EXPECT_EQ(journal, (Journal{"done@60"})) << "0.99 s of tweens end within frame 60";
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Box x;
    int atStart = 0, atEnd = 0;
    Sequence s = Sequence::Create()
                     .Append(x.To(10, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++atEnd; })
                     .InsertCallback(0, [&] { ++atStart; })
                     .SetLoops(2, LoopType::Yoyo);
    // Frame 30 is the turning point, so x is at its far end. The second loop then runs from 10
    // back to 0 and ends there at frame 60.
    Step(30);
    EXPECT_EQ(x.x, 10);
    Step(15);
    EXPECT_NEAR(x.x, 5, 1e-4);
    Step(15);
    EXPECT_EQ(x.x, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(atStart, 2) << "crossed going out and again coming back";
    EXPECT_EQ(atEnd, 1) << "the turn at the end crosses it once";
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndRunEveryCallbackEachLoop) {
    Box x;
    int atStart = 0, middle = 0, atEnd = 0;
    Sequence s = Sequence::Create()
                     .Append(x.To(10, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++atEnd; })
                     .InsertCallback(0, [&] { ++atStart; })
                     .InsertCallback(0.25f, [&] { ++middle; })
                     .SetLoops(3);
    Step(30);
    // Frame 30 ends loop 1 and begins loop 2 at once, so x already shows the start value and the
    // callback at 0 has run a second time.
    EXPECT_EQ(x.x, 0) << "loop 2 starts from the first loop's start value";
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(middle, 1) << "the jump back to the start crosses nothing";
    EXPECT_EQ(atEnd, 1);
    Step(15);
    EXPECT_NEAR(x.x, 5, 1e-4);
    Step(45);
    // The last loop has no successor to rewind for, so x stays at its end value.
    EXPECT_EQ(x.x, 10);
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(middle, 3);
    EXPECT_EQ(atEnd, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesFollowTheOuterTimeline) {
    Box p, q;
    Sequence inner = Sequence::Create()
                         .Append(p.To(1, 0.25f).SetEase(Ease::Linear))
                         .Append(q.To(1, 0.25f).SetEase(Ease::Linear));
    Sequence outer =
        Sequence::Create().AppendInterval(0.25f).Append(inner).SetLoops(2, LoopType::Yoyo);
    struct Check {
        int frame;
        float p, q;
    };
    // The outer timeline is 0.25 + 0.5 = 0.75 s, or 45 frames, and then runs backwards. Frame 66
    // is 21 frames into the way back, at timeline frame 24. There p, which runs over frames 15 to
    // 30, is at 9 / 15 = 0.6.
    const Check checks[] = {{15, 0, 0},    {30, 1, 0}, {45, 1, 1}, {60, 1, 0},
                            {66, 0.6f, 0}, {75, 0, 0}, {90, 0, 0}};
    for (const Check& c : checks) {
        // The frame numbers are absolute, so only the difference from the current frame is
        // stepped. The rows must stay in rising order.
        Step(c.frame - frame);
        EXPECT_NEAR(p.x, c.p, 1e-4) << "frame " << frame;
        EXPECT_NEAR(q.x, c.q, 1e-4) << "frame " << frame;
    }
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, DelayThenOnStartThenTheTimeline) {
    Box x;
    Sequence::Create()
        .SetDelay(0.5f)
        .OnStart(Note("start"))
        .Append(x.To(1, 0.5f))
        .OnComplete(Note("done"));
    Step(29);
    EXPECT_EQ(x.x, 0);
    Step(31);
    // The start callback waits for the delay and runs in the frame where it ends, not when the
    // sequence is created.
    EXPECT_EQ(journal, (Journal{"start@30", "done@60"}));
    EXPECT_EQ(x.x, 1);
}

TEST_F(SequenceTest, CompletingRunsEverythingLeftToTheEnd) {
    Box a, b;
    int crossed = 0;
    Sequence s = Sequence::Create()
                     .Append(a.To(1, 1))
                     .AppendCallback([&] { ++crossed; })
                     .Append(b.To(2, 1))
                     .OnComplete(Note("done"));
    Step(10);
    // Only 10 frames have run, so a is part way and b untouched. Completing must still cross the
    // callback between them, once, and call the completion once.
    s.Complete();
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(b.x, 2) << "b had not started: it reads its start and ends";
    EXPECT_EQ(crossed, 1);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, TheSequenceOwnsItsTweens) {
    Box x, early;
    // Stepped once before it is offered to the sequence, so it is already playing and gets
    // refused. It carries on by itself, as early.x shows further down.
    Tween started = early.To(1, 1);
    Step();
    Tween child = x.To(10, 1);
    Sequence s = Sequence::Create().SetDelay(1).Append(child).Append(started);
    EXPECT_TRUE(app.log().Contains("before it starts playing")) << "a playing tween stays out";
    Step(30);
    EXPECT_EQ(x.x, 0) << "a nested tween does not update on its own";
    EXPECT_GT(early.x, 0);
    // Neither call may change the child. Each control call belongs on the sequence, and the log
    // says so.
    child.Kill();
    child.Pause();
    EXPECT_TRUE(app.log().Contains("kill that instead"));
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsPlaying()) << "it plays as its sequence does";
    s.Pause();
    EXPECT_FALSE(child.IsPlaying());
    s.Play();
    // The pause had no steps in it, so this makes 61 frames since the sequence was created: 60 of
    // delay and one of the child's run.
    Step(31);
    EXPECT_GT(x.x, 0);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, UnscaledSequencesRunWhileGameTimeIsFrozen) {
    Box game, free;
    Sequence::Create().Append(game.To(1, 0.5f));
    Sequence::Create().Append(free.To(1, 0.5f)).SetUpdate(true);
    // Both sequences are created before time is frozen; SetUpdate(true) puts the second on
    // unscaled time, so it still ends after 30 frames.
    engine::Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(game.x, 0);
    EXPECT_EQ(free.x, 1);
}

TEST_F(SequenceTest, DestroyedTargetsStopTheirPartOrTheWholeSequence) {
    auto* gone = engine::GameObject::Create("gone");
    auto* owner = engine::GameObject::Create("owner");
    int writes = 0;
    Box after, owned;
    Sequence s = Sequence::Create()
                     .Append(Tween::To(
                         gone, [] { return 0.0f; }, [&](float) { ++writes; }, 1, 0.5f))
                     .Append(after.To(1, 0.5f));
    Sequence stopped = Sequence::Create(owner).Append(owned.To(1, 1));
    Step(10);
    engine::Destroy(gone);
    engine::Destroy(owner);
    Step(60);
    // Ten writes before the destroy and one more in the next frame, at whose end the object goes
    // away.
    EXPECT_EQ(writes, 11);
    // The dead tween keeps its half second on the timeline, so after runs over frames 31 to 60. A
    // sequence whose own target is gone stops as a whole instead.
    EXPECT_EQ(after.x, 1) << "the rest of the sequence plays on";
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_LT(owned.x, 1);
}

}  // namespace
