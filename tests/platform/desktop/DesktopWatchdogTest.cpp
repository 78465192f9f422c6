/*
 * Checks the stall watchdog by really putting the main thread to sleep and then stepping frames,
 * so that a report made meanwhile can arrive. The fixture starts the watchdog on a loaded scene
 * and collects what its callback receives in one vector, which the tests count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/desktop/DesktopWatchdog.h"
#include "support/TestApp.h"

namespace {

using platform::DesktopWatchdog;

// A watchdog that calls a 0.2 s stall one: the main thread really stops, as a hang would.
class DesktopWatchdogTest : public ::testing::Test {
protected:
    DesktopWatchdogTest() {
        app.Load("Empty");
        watchdog.create({[this](const std::string& info) { reports.push_back(info); }, {}});
        watchdog.start();
        app.Step();
    }
    void Stall(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        app.Step(3);
    }
    testing_support::TestApp app;
    DesktopWatchdog watchdog{0.2, 0.01};
    std::vector<std::string> reports;
};

TEST_F(DesktopWatchdogTest, AStallIsReportedOnceOnTheMainThreadWithItsLengthAndScene) {
    // 0.05 s is a quarter of the 0.2 s limit and 0.6 s is three times it, so ordinary scheduling
    // jitter decides neither case.
    Stall(0.05);
    EXPECT_TRUE(reports.empty()) << "a slow frame is no stall";
    Stall(0.6);
    ASSERT_EQ(reports.size(), 1u) << "one report however long the stall";
    EXPECT_NE(reports[0].find("completed no frame for 0."), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("in scene Empty"), std::string::npos) << reports[0];
    Stall(0.6);
    EXPECT_EQ(reports.size(), 2u) << "the next stall is a new one";
}

TEST_F(DesktopWatchdogTest, NoReportWhileTheTimeIsFrozenOrTheAppIsAway) {
    engine::Time::SetTimeScale(0);
    // One frame runs in the new state before the stall begins, here and after the pause below.
    app.Step();
    Stall(0.6);
    engine::Time::SetTimeScale(1);
    engine::Engine::Get().SendApplicationPause(true);
    app.Step();
    Stall(0.6);
    engine::Engine::Get().SendApplicationPause(false);
    app.Step();
    EXPECT_TRUE(reports.empty());
}

}  // namespace
