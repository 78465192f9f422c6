#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace {

// The loader scene aims the game at the screen's refresh rate, and the frames follow it.
TEST(LaunchSettings, TheLoaderSetsTheTargetFrameRateToTheScreensRefreshRate) {
    testing_support::TestApp app;
    EXPECT_EQ(engine::Screen::refreshRate(), 60) << "a headless screen refreshes at 60 Hz";
    engine::Screen::SetRefreshRate(40);  // as a window on a 40 Hz display would report
    app.Load("Loader");
    app.Step(2);
    EXPECT_EQ(engine::Engine::Get().targetFrameRate(), 40);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0 / 40, 1e-6);
    engine::Screen::SetRefreshRate(engine::Screen::kDefaultRefreshRate);
}

}  // namespace
