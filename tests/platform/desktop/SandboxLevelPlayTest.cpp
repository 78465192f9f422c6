// The mediation SDK's desktop stand-in: the sandbox's ads behind the mediation calls, its events
// on the main thread, impression data in dollars, and its lines in the shared trace.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/desktop/SandboxLevelPlay.h"
#include "support/JsonLines.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace {

using namespace platform;

// The fixture makes the SDK from a profile whose loads fill each time, then writes what the
// listener hears into names and impressions. Tests call the SDK, step the app's time and compare
// names, so one list checks both which events came and their order.
class SandboxLevelPlayTest : public ::testing::Test {
protected:
    SandboxLevelPlayTest() {
        // Both ends of revenueMicros are 2500, so the drawn revenue is fixed and a test can
        // compare it exactly. The 0.5 s load and 5 s countdown are shorter than the 1 s and 6 s
        // the tests step.
        nlohmann::json format{
            {"fillRate", 1},         {"loadSeconds", 0.5},    {"revenueMicros", {2500, 2500}},
            {"countdownSeconds", 5}, {"rewardType", "stars"}, {"rewardAmount", 3}};
        nlohmann::json profile{
            {"adapter", "TestAdapter"},
            {"formats", {{"banner", format}, {"interstitial", format}, {"rewarded", format}}}};
        sdk =
            std::make_unique<SandboxLevelPlay>(SandboxProfile::FromJson(profile), app.dataDir(), 1);
        // The inner lambda takes any arguments, so the one helper fits callbacks of different
        // signatures. It suits events whose name is enough; those whose payload matters get their
        // own lambda below.
        auto note = [this](std::string name) {
            return [this, name](const auto&...) {
                names.push_back(name);
                // The && makes a single call from another thread stick: later calls on the main
                // thread can't turn the flag back to true.
                onMainThread = onMainThread && std::this_thread::get_id() == main;
            };
        };
        LevelPlayListener l;
        l.onInitialized = note("initialized");
        l.onImpressionData = [this](const LevelPlayImpressionData& d) {
            names.push_back("impression_data");
            impressions.push_back(d);
        };
        l.onBannerLoaded = note("banner_loaded");
        l.onInterstitialReady = note("interstitial_ready");
        l.onInterstitialOpened = note("interstitial_opened");
        l.onInterstitialShowSucceeded = note("interstitial_show_succeeded");
        l.onInterstitialShowFailed = note("interstitial_show_failed");
        l.onInterstitialClosed = note("interstitial_closed");
        l.onRewardedAvailable = note("rewarded_available");
        l.onRewardedGranted = [this](const LevelPlayPlacement& p, const LevelPlayAdInfo&) {
            names.push_back("rewarded_granted " + p.rewardName + " " +
                            std::to_string(p.rewardAmount));
        };
        sdk->SetListener(l);
    }

    // Declared before sdk, so it is built first, its data folder is there for the SDK's
    // constructor, and it is destroyed after the SDK.
    testing_support::TestApp app;
    std::unique_ptr<SandboxLevelPlay> sdk;
    testing_support::PointerDriver pointer;
    std::vector<std::string> names;
    std::vector<LevelPlayImpressionData> impressions;
    // Taken while the fixture is constructed, so it is the id of the thread that runs the test.
    std::thread::id main = std::this_thread::get_id();
    bool onMainThread = true;
};

TEST_F(SandboxLevelPlayTest, AShownInterstitialRaisesTheMediationEventsOnTheMainThread) {
    sdk->SetMetaData("is_child_directed", "true");
    sdk->Init("key");
    // The failure is reported later, during the steps below, and comes ahead of "initialized" in
    // the expected list.
    sdk->ShowInterstitial();  // nothing loaded yet
    EXPECT_TRUE(names.empty()) << "never from inside the call";
    app.StepSeconds(1);
    sdk->LoadInterstitial();
    app.StepSeconds(1);
    ASSERT_TRUE(sdk->IsInterstitialReady());
    sdk->ShowInterstitial();
    app.StepSeconds(6);
    ASSERT_TRUE(sdk->closeButton());
    pointer.TapScreen(sdk->closeButton()->center());
    app.Step(3);
    EXPECT_EQ(names, (std::vector<std::string>{"interstitial_show_failed", "initialized",
                                               "interstitial_ready", "interstitial_opened",
                                               "interstitial_show_succeeded", "impression_data",
                                               "interstitial_closed"}));
    EXPECT_TRUE(onMainThread);
    ASSERT_EQ(impressions.size(), 1u);
    // 2500 micros divided by 1,000,000 is 0.0025 dollars. Revenue that is absent reads as 0 and
    // fails here.
    EXPECT_DOUBLE_EQ(impressions[0].revenue.value_or(0), 0.0025);
    EXPECT_EQ(impressions[0].adUnit, "interstitial");
    EXPECT_EQ(impressions[0].adNetwork, "TestAdapter");
    EXPECT_FALSE(impressions[0].auctionId.empty());

    auto trace = testing_support::ReadJsonLines(app.dataDir() / "ads.jsonl");
    ASSERT_FALSE(trace.empty());
    // SetMetaData ran before Init, so its line has to be the first in the trace.
    EXPECT_EQ(trace[0]["event"], "meta_data");
    EXPECT_EQ(trace[0]["value"], "true");
    for (const auto& line : trace) EXPECT_EQ(line["network"], "LEVELPLAY");
}

TEST_F(SandboxLevelPlayTest, ARewardedVideoWatchedToTheEndGrantsThePlacementsReward) {
    sdk->Init("key");
    sdk->LoadRewardedVideo();
    app.StepSeconds(1);
    ASSERT_TRUE(sdk->IsRewardedVideoAvailable());
    sdk->ShowRewardedVideo();
    app.StepSeconds(6);
    // The reward comes when the 5 s countdown ends, not on closing: nobody has tapped the close
    // button, so the ad is still up.
    EXPECT_EQ(names.back(), "rewarded_granted stars 3");
    EXPECT_TRUE(sdk->fullScreenAdShowing());
}

TEST_F(SandboxLevelPlayTest, ABannerLoadsAndShowsWithItsImpressionData) {
    sdk->Init("key");
    sdk->LoadBanner(LevelPlayBannerSize::BANNER, AdPosition::Bottom);
    app.StepSeconds(1);
    // The load is asked for without waiting for Init to finish, yet "initialized" must still come
    // first. No show call is made: a loaded banner displays itself and reports its impression.
    EXPECT_EQ(names, (std::vector<std::string>{"initialized", "banner_loaded", "impression_data"}));
    ASSERT_EQ(sdk->bannerRects().size(), 1u);
    sdk->DestroyBanner();
    app.Step();
    EXPECT_TRUE(sdk->bannerRects().empty());
}

}  // namespace
