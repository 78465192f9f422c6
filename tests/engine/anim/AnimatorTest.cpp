/*
 * Builds small state machines in code, steps the test app in frames of 1/60 s and checks which
 * state the animator is in afterwards. Several tests share the three-state machine from Make, and
 * FramesIn turns the time spent in a state into a frame count. Triggers and bools are set between
 * steps and act when the animators run in the next one, so a test has to step before it reads the
 * new state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using engine::Animator;
using engine::AnimatorTransition;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    testing_support::TestApp app;
    // Filled by the Shake state of each animator that Make builds, oldest pose first.
    std::vector<float> shakePoses;

    // The game's two uses: a wrong-answer shake on a trigger, and a popup's "open" bool.
    Animator* Make() {
        auto* a = engine::GameObject::Create("Panel")->AddComponent<Animator>();
        // Added first because the first state is the one the animator starts in.
        a->AddState({"Idle", 1, true});
        a->AddState({"Shake", 0.5f, false, [this](float n) { shakePoses.push_back(n); }});
        a->AddState({"Open", 0.25f, false});
        a->AddTransition(
            {.from = AnimatorTransition::kAnyState, .to = "Shake", .trigger = "shake"});
        // With no trigger or bool, reaching the end of the state is the whole condition.
        a->AddTransition({.from = "Shake", .to = "Idle", .exitTime = 1});
        a->AddTransition({.from = "Idle", .to = "Open", .boolName = "open", .boolValue = true});
        a->AddTransition({.from = "Open", .to = "Idle", .boolName = "open", .boolValue = false});
        return a;
    }
    // Frames until the animator leaves `state`, at most `limit`.
    int FramesIn(Animator* a, const std::string& state, int limit = 200) {
        int frames = 0;
        // The limit ends the loop for a state that is never left, such as one running at speed 0.
        while (a->GetCurrentAnimatorStateInfo().IsName(state) && frames < limit) {
            app.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(AnimatorTest, TriggerPlaysItsStateWhichReturnsAfterItsLength) {
    Animator* a = Make();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle") << "the first state is the default";
    app.Step(3);
    a->SetTrigger("shake");
    app.Step();
    auto info = a->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "Shake") << "a trigger set before the animators run acts that frame";
    EXPECT_FLOAT_EQ(a->GetCurrentStateLength(), 0.5f);
    EXPECT_NEAR(info.normalizedTime, (1 / 60.0f) / 0.5f, 1e-4);
    // The step that entered Shake came before FramesIn began counting, hence 1 + 29 frames.
    EXPECT_EQ(FramesIn(a, "Shake") + 1, 30) << "0.5 s at 60 frames a second";
    EXPECT_EQ(shakePoses.back(), 1) << "the end pose is applied on the way out";
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
    app.Step(40);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle") << "the trigger was used up";
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesItOrItIsReset) {
    Animator* a = engine::GameObject::Create("Tooth")->AddComponent<Animator>();
    a->AddState({"Intro", 0.2f, false});
    a->AddState({"Idle", 1, true});
    a->AddState({"Shake", 0.5f, false});
    a->AddTransition({.from = "Intro", .to = "Idle", .exitTime = 1});
    a->AddTransition({.from = "Idle", .to = "Shake", .trigger = "shake"});
    a->SetTrigger("shake");
    // Intro has no transition on the trigger, and none here starts from any state, so the trigger
    // stays set.
    app.Step();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Intro");
    app.StepSeconds(0.2);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Shake") << "kept until Idle could use it";

    // Added while Shake is already the current state. The 0.6 s that follow outlast its 0.5 s, so
    // the animator is back in Idle for the reset check.
    a->AddTransition({.from = "Shake", .to = "Idle", .exitTime = 1});
    app.StepSeconds(0.6);
    a->SetTrigger("shake");
    a->ResetTrigger("shake");
    app.Step();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, BoolMovesBetweenStatesBothWays) {
    Animator* a = Make();
    a->SetBool("open", true);
    EXPECT_TRUE(a->GetBool("open"));
    EXPECT_FALSE(a->GetBool("never set"));
    app.Step();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Open");
    // 30 frames are 0.5 s, twice the length of Open: without an exit time, running out does not
    // leave a state.
    app.Step(30);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Open") << "stays while the bool holds";
    a->SetBool("open", false);
    app.Step();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, ALoopingStateWithAnExitTimeLeavesOnlyAtTheEndOfALoop) {
    Animator* a = engine::GameObject::Create("Glass")->AddComponent<Animator>();
    a->AddState({"Wobble", 0.5f, true});
    a->AddState({"Still", 1, false});
    // The bool and the exit time must both hold, so setting the bool in mid-loop is not enough.
    a->AddTransition({.from = "Wobble", .to = "Still", .boolName = "stop", .exitTime = 1});
    app.StepSeconds(0.6);
    a->SetBool("stop", true);
    // 0.6 s is frame 36 and 1 s is frame 60, which leaves 24.
    EXPECT_EQ(FramesIn(a, "Wobble"), 24) << "from 0.6 s to the end of the second loop at 1 s";
}

TEST_F(AnimatorTest, SpeedScalesTheRate) {
    struct Case {
        float speed;
        int frames;  // in the 0.5 s shake
    } cases[] = {{1, 30}, {2, 15}, {0.5f, 60}, {0, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Animator* a = Make();
        a->SetSpeed(c.speed);
        a->SetTrigger("shake");
        app.Step();
        // At speed 0 the state is never left: FramesIn stops at its limit of 200 and the entering
        // step makes 201, so that case expects one more than its table entry.
        EXPECT_EQ(FramesIn(a, "Shake") + 1, c.frames + (c.speed == 0));
        engine::Destroy(a->gameObject());
    }
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunThroughATimeScaleOfZero) {
    Animator* scaled = Make();
    Animator* unscaled = Make();
    unscaled->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    engine::Time::SetTimeScale(0);
    scaled->SetTrigger("shake");
    unscaled->SetTrigger("shake");
    // 30 frames are 0.5 s of unscaled time, just enough to finish the shake. The scaled animator
    // still takes its trigger but makes no progress in the state.
    app.Step(30);
    EXPECT_EQ(scaled->GetCurrentAnimatorStateInfo().name, "Shake");
    EXPECT_EQ(scaled->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    EXPECT_EQ(unscaled->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, ReenablingRestartsAtTheDefaultStateKeepingParameters) {
    Animator* a = Make();
    a->SetBool("open", true);
    app.Step();
    ASSERT_EQ(a->GetCurrentAnimatorStateInfo().name, "Open");
    a->gameObject()->SetActive(false);
    app.Step(10);
    a->gameObject()->SetActive(true);
    // Read before any step, so enabling alone has gone back to the default state. The bool kept
    // its value and leads to Open again in the next frame.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
    app.Step();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Open");
}

TEST_F(AnimatorTest, BadTransitionsAreRefusedWithAWarning) {
    Animator* a = Make();
    a->AddTransition({.from = "Idle", .to = "Nowhere", .trigger = "x"});
    // Refused for having no trigger, bool or exit time; the one above names a state that does not
    // exist.
    a->AddTransition({.from = "Idle", .to = "Shake"});
    a->AddState({"Idle", 3, false});
    EXPECT_EQ(app.log().Count("ignored"), 2u);
    EXPECT_EQ(app.log().Count("already there"), 1u);
    a->SetTrigger("x");
    app.Step();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
}

}  // namespace
