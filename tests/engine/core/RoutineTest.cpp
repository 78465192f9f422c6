/*
 * Drives coroutines on a host component through the test app's frames and checks in which frame
 * each resumes. The host's routines either write marks stamped with the frame number or count
 * their own turns through a pointer. A test starts them, steps the app and compares marks or
 * counts. The cases cover the kinds of wait, nesting, time scale and the ways a routine is stopped
 * or refused.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using engine::Routine;
using engine::Time;

namespace {

class Host : public engine::Component {
public:
    std::vector<std::string> marks;
    // In frame 3, "three-end" is kept as "three-end@3", the form FrameOf searches for.
    void Mark(const std::string& m) {
        marks.push_back(m + "@" + std::to_string(Time::frameCount()));
    }

    // Both parameters are taken by value, since the coroutine keeps its own copies across the
    // suspension; references to the caller's temporaries would dangle once it resumes.
    Routine Waits(engine::Wait wait, std::string name) {
        Mark(name + "-begin");
        co_await std::move(wait);
        Mark(name + "-end");
    }
    Routine Child() {
        Mark("child-begin");
        co_await engine::Frames(2);
        Mark("child-end");
    }
    Routine Parent() {
        co_await Child();
        Mark("parent-after-child");
    }
    // Counts before the first wait, so starting it already gives 1 and each frame it runs in adds
    // 1. The int must outlive the routine.
    Routine Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await engine::NextFrame();
        }
    }
};

class Routines : public ::testing::Test {
protected:
    testing_support::TestApp app;
    // Declared after app, so the app exists before the host object is created.
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();

    // Frame at which a mark was made, or -1.
    int64_t FrameOf(const std::string& mark) const {
        // The "@" in the prefix makes the whole name match: "child" does not find "child-begin@0".
        // Searching with rfind from position 0 tests the start of the string only.
        for (auto& m : host->marks)
            if (m.rfind(mark + "@", 0) == 0) return std::stoll(m.substr(mark.size() + 1));
        return -1;
    }
};

TEST_F(Routines, EachAwaitableResumesWhenItsWaitIsOver) {
    host->StartRoutine(host->Waits(engine::NextFrame(), "next"));
    host->StartRoutine(host->Waits(engine::Frames(3), "three"));
    host->StartRoutine(host->Waits(engine::Seconds(0.5), "half"));
    host->StartRoutine(host->Waits(engine::RealSeconds(0.25), "quarter"));
    bool flag = false;
    host->StartRoutine(host->Waits(engine::Until([&] { return flag; }), "until"));
    host->StartRoutine(host->Waits(engine::EndOfFrame(), "eof"));
    EXPECT_EQ(FrameOf("next-begin"), 0) << "a started routine runs at once to its first wait";
    app.Step(10);
    // Set between frames 10 and 11, so frame 11 is the first in which the condition can be seen as
    // true.
    flag = true;
    app.Step(40);
    EXPECT_EQ(FrameOf("next-end"), 1);
    EXPECT_EQ(FrameOf("three-end"), 3);
    EXPECT_EQ(FrameOf("eof-end"), 1) << "the end of the first frame run";
    EXPECT_EQ(FrameOf("quarter-end"), 15) << "0.25 s at 1/60 s a frame";
    // 0.5 s at 60 frames a second is 30 frames.
    EXPECT_EQ(FrameOf("half-end"), 30);
    EXPECT_EQ(FrameOf("until-end"), 11);
}

TEST_F(Routines, TimeScaleZeroFreezesGameTimeWaitsOnly) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->Waits(engine::Seconds(0.1), "game"));
    host->StartRoutine(host->Waits(engine::RealSeconds(0.1), "real"));
    app.StepSeconds(1);
    EXPECT_EQ(FrameOf("game-end"), -1);
    EXPECT_NE(FrameOf("real-end"), -1);
    Time::SetTimeScale(1);
    // Longer than the 0.1 s wait, which made no progress while the scale was 0.
    app.StepSeconds(0.2);
    EXPECT_NE(FrameOf("game-end"), -1);
}

TEST_F(Routines, AwaitingAnotherRoutineRunsItToItsEnd) {
    host->StartRoutine(host->Parent());
    app.Step(3);
    // The child waits two frames from frame 0, and the parent goes on in the same frame 2 in which
    // the child ends.
    EXPECT_EQ(host->marks,
              (std::vector<std::string>{"child-begin@0", "child-end@2", "parent-after-child@2"}));
}

TEST_F(Routines, StopByHandleDestroyAndDeactivation) {
    int a = 0, b = 0;
    auto handle = host->StartRoutine(host->Forever(&a));
    host->StartRoutine(host->Forever(&b));
    app.Step(2);
    host->StopRoutine(handle);
    app.Step(2);
    // One turn at the start and one in each of two frames give 3; the routine that was not stopped
    // has 1 + 4 = 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);

    host->gameObject()->SetActive(false);
    app.Step(2);
    EXPECT_EQ(b, 5) << "deactivation stops the object's routines";
    host->gameObject()->SetActive(true);
    // The object is active again, so it is the empty routine that is refused here. An empty handle
    // converts to false.
    EXPECT_FALSE(host->StartRoutine(Routine()));

    int c = 0;
    host->StartRoutine(host->Forever(&c));
    engine::Destroy(host->gameObject());
    app.Step(3);
    // One turn at the start and one in the first of the three frames.
    EXPECT_EQ(c, 2) << "runs in the frame of the request, then dies with its object";
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutines) {
    int ticks = 0;
    host->StartRoutine(host->Forever(&ticks));
    host->SetEnabled(false);
    app.Step(2);
    // One turn at the start plus two frames, the same as with an enabled component.
    EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, InactiveObjectsCannotStartRoutines) {
    int ticks = 0;
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->Forever(&ticks)));
    // Calling Forever only creates the coroutine; its body, which would count at once, does not
    // run when the start is refused.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(app.log().Contains("Routine not started"));
}

}  // namespace
