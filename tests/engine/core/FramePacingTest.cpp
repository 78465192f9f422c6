// Frames at the target frame rate: the delay a window without vsync sleeps, and the headless
// clock, which never runs faster than the target either.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace {

using engine::Engine;
using engine::FramePacing;

TEST(FramePacing, AFrameWaitsOutTheRestOfItsPeriod) {
    struct Case {
        int targetFrameRate;
        double elapsed, delay;
    };
    const Case cases[] = {
        {60, 0.005, 1.0 / 60 - 0.005},
        {30, 0.010, 1.0 / 30 - 0.010},
        {60, 0.020, 0},     // already late: no wait
        {60, 1.0 / 60, 0},  // exactly on time
        {0, 0.001, 0},      // no target
        {-1, 0.001, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targetFrameRate << " fps, " << c.elapsed << " s");
        double minimum = FramePacing::MinimumFrameTime(c.targetFrameRate);
        EXPECT_NEAR(FramePacing::Delay(c.elapsed, minimum), c.delay, 1e-12);
    }
}

TEST(FramePacing, TheHeadlessClockHonoursATargetBelowItsStep) {
    testing_support::TestApp app;  // a headless clock of 1/60 s frames
    struct Case {
        int targetFrameRate;
        double frame;
    };
    for (Case c :
         {Case{30, 1.0 / 30}, Case{60, 1.0 / 60}, Case{120, 1.0 / 60}, Case{-1, 1.0 / 60}}) {
        SCOPED_TRACE(c.targetFrameRate);
        Engine::Get().SetTargetFrameRate(c.targetFrameRate);
        app.Step();
        EXPECT_NEAR(engine::Time::unscaledDeltaTime(), c.frame, 1e-6);
    }
    Engine::Get().Reset();
    EXPECT_EQ(Engine::Get().targetFrameRate(), Engine::kDefaultTargetFrameRate);
}

}  // namespace
