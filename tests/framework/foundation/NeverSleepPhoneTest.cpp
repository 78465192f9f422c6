#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace {

// The loader's services aim the game at the screen's refresh rate, the frames follow it, and
// the screen is kept awake.
TEST(NeverSleepPhone, TheLoaderAimsAtTheRefreshRateAndKeepsTheScreenAwake) {
    testing_support::TestApp app;
    EXPECT_EQ(engine::Screen::refreshRate(), 60) << "a headless screen refreshes at 60 Hz";
    engine::Screen::SetRefreshRate(40);  // as a window on a 40 Hz display would report
    engine::Screen::SetNeverSleep(false);
    app.Load("Loader");
    app.Step(2);
    EXPECT_EQ(engine::Engine::Get().targetFrameRate(), 40);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0 / 40, 1e-6);
    EXPECT_TRUE(engine::Screen::neverSleep());
    engine::Screen::SetRefreshRate(engine::Screen::kDefaultRefreshRate);
}

}  // namespace
