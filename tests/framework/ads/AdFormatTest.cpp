/*
 * Drives single ad formats of the real AdsManager through loading, failing, showing, hiding and
 * closing, with a scripted network in place of an SDK. The usual path is Build, script the
 * network, StartInitialization, then step the virtual clock and look at the format's flags, the
 * network's records and the log. Steps matter because loads are answered some frames after they
 * start and retries wait for seconds of that clock. The last tests cover the text of
 * AdCallbackInfo and the replacement of an app-open ad that has grown old.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/Time.h"

using namespace Quillomar;

namespace ads_test {
namespace {

const AdFormat kInterstitial = AdFormat::INTERSTITIAL;
const AdFormat kBanner = AdFormat::BANNER;

// Only the interstitial and the banner are in use.
void InterstitialAndBannerOnly(AdsManager& m) {
    // A null slot takes a format out of use. Passed to Build, this runs while the object is still
    // inactive, so the manager wakes with the slots already empty.
    for (AdFormat unused :
         {AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN})
        m.m_worldWideAdsNetworks[size_t(unused)] = nullptr;
}

TEST_F(AdsTest, FailedLoadsRetryAfterDoublingDelaysUpTo64Seconds) {
    Build(InterstitialAndBannerOnly);
    // Eight failures, a fill, then after a show one more failure.
    network->fills[size_t(kInterstitial)] = {false, false, false, false, false,
                                             false, false, false, true,  false};
    manager->StartInitialization();
    AdFormatBase& ad = manager->interstitial();
    // The eight delays alone add up to 254 s, so the limit of 400 leaves room for the loads
    // between them.
    ASSERT_TRUE(app.StepUntil([&] { return ad.loaded; }, 400));
    EXPECT_EQ(ad.retryAttemps, 1);
    ad.Show();
    app.Step(2);
    network->Close(kInterstitial);
    app.Step(network->loadFrames + 1);
    // Eight failures, the fill and the load that follows the close make ten.
    ASSERT_EQ(network->creates.size(), 10u);

    // The delay is 2 to the power of the failure count, capped at 64: failures 1 to 6 wait 2, 4,
    // 8, 16, 32 and 64 s, and 7 and 8 stay at 64. A fill sets the count to 1, not 0, so the next
    // failure raises it to 2 and waits 4 s.
    const int expected[] = {2, 4, 8, 16, 32, 64, 64, 64, 4};
    for (int delay : expected)
        EXPECT_TRUE(app.log().Contains(
            engine::Format("[INTERSTITIAL.OnLoadFailedEvent]\t\nSCRIPTED\t\nAd Unit ID: unit-1\t\n"
                           "Error: No fill\nNext load attempt in {0} seconds...",
                           delay)))
            << delay;
    EXPECT_EQ(app.log().Count("Next load attempt in 64 seconds..."), 3u);
    // Each retry starts a new load once its delay has passed after the failure.
    const float answer = float(network->loadFrames) / 60.0f;
    // Only the first nine loads are a retry delay apart; the tenth was started by the close. The
    // gap also holds the frames the network took to answer, at 60 frames a second.
    for (size_t i = 0; i < 8; ++i) {
        float gap = network->creates[i + 1].time - network->creates[i].time;
        EXPECT_NEAR(gap, answer + float(expected[i]), 0.05) << "retry " << i + 1;
    }
    EXPECT_FALSE(ad.loaded);
    EXPECT_EQ(ad.retryAttemps, 2);
}

TEST_F(AdsTest, ABannerThatCountsAsLoadedAfterAFailureIsNotReloadedUntilDestroyed) {
    Build(InterstitialAndBannerOnly);
    network->failedBannerCountsAsLoaded = true;
    network->fills[size_t(kBanner)] = {false};
    manager->StartInitialization();
    app.Step(2);
    manager->ShowBanner();
    EXPECT_EQ(manager->currentBanner(), BannerType::NORMAL);
    // Well past the 2 s delay of the first retry, which finds the banner counted as loaded and
    // gives up.
    app.StepSeconds(10);
    EXPECT_EQ(network->CreatesOf(kBanner), 1);
    EXPECT_TRUE(app.log().Contains("BANNER is already loaded. UpdateRequest cancelled"));

    manager->DestroyBanner();
    EXPECT_EQ(manager->currentBanner(), BannerType::NONE);
    manager->ShowBanner(true);
    EXPECT_EQ(manager->currentBanner(), BannerType::COLLAPSIBLE);
    app.StepSeconds(1);
    EXPECT_EQ(network->CreatesOf(kBanner), 2);
    EXPECT_TRUE(manager->banner().loaded);
    EXPECT_EQ(network->shows, std::vector<AdFormat>{kBanner}) << "the new banner appears";
}

TEST_F(AdsTest, ABannerAskedForBeforeTheSdkIsReadyAppearsOnceItIs) {
    Build(InterstitialAndBannerOnly);
    network->initFrames = 20;
    manager->StartInitialization();
    manager->ShowBanner();
    // Asking again while the SDK starts must not subscribe a second time, or the count below would
    // be 3.
    manager->ShowBanner();
    EXPECT_EQ(network->OnSDKInitialized.count(), 2u) << "the interstitial's and one banner show";
    EXPECT_FALSE(manager->banner().visible);
    app.StepSeconds(1);
    EXPECT_EQ(network->CreatesOf(kBanner), 1);
    EXPECT_EQ(network->shows, std::vector<AdFormat>{kBanner});
    EXPECT_TRUE(manager->banner().visible);
    EXPECT_TRUE(manager->IsBannerShowing());
}

TEST_F(AdsTest, AHiddenBannerComesBackAndOneLoadedWhileHiddenStaysHidden) {
    Build(InterstitialAndBannerOnly);
    manager->StartInitialization();
    app.Step(2);
    manager->ShowBanner();
    manager->HideBanner();  // hidden while it loads
    app.StepSeconds(1);
    EXPECT_TRUE(manager->banner().loaded);
    EXPECT_TRUE(network->shows.empty());
    // One HideBanner call has led to two hides at the network by the time the load is finished.
    EXPECT_EQ(network->bannerHides, 2);

    manager->ShowBanner();
    ASSERT_EQ(network->shows.size(), 1u);
    manager->HideBanner();
    manager->ShowBanner();
    EXPECT_TRUE(app.log().Contains("BANNER already being shown. Show ad cancelled"));
    EXPECT_EQ(network->shows.size(), 2u) << "the network is asked to show it again";
    EXPECT_TRUE(manager->banner().visible);
}

TEST_F(AdsTest, UpdateRequestDoesNothingWhileRequestedShowingOrLoaded) {
    Build(InterstitialAndBannerOnly);
    // Long enough that the load is still open after the two steps below.
    network->loadFrames = 30;
    manager->StartInitialization();
    app.Step(2);
    AdFormatBase& ad = manager->interstitial();
    ASSERT_TRUE(ad.requested);
    // Emptied so that the check below proves the next call returns without even a log line.
    app.log().Clear();
    ad.UpdateRequest();
    EXPECT_TRUE(app.log().lines().empty());

    app.StepSeconds(1);
    ASSERT_TRUE(ad.loaded);
    ad.UpdateRequest();
    EXPECT_TRUE(app.log().Contains("INTERSTITIAL is already loaded. UpdateRequest cancelled"));
    EXPECT_FALSE(ad.requested);
    EXPECT_EQ(network->CreatesOf(kInterstitial), 1);
}

TEST_F(AdsTest, AShowFailureLeavesTheFormatIdleWithoutANewRequest) {
    Build(InterstitialAndBannerOnly);
    manager->StartInitialization();
    app.StepSeconds(1);
    // The show is accepted but the ad does not open, so the format stays in its showing state
    // until the test delivers the failure by hand.
    network->opensOnShow = false;
    AdFormatBase& ad = manager->interstitial();
    int closes = 0;
    ad.OnClosed.Add([&] { ++closes; });
    ASSERT_TRUE(ad.Show());
    EXPECT_TRUE(ad.Show()) << "already on screen counts as shown";
    EXPECT_TRUE(app.log().Contains("INTERSTITIAL already being shown. Show ad cancelled"));
    ad.OnShowFailedEvent({"SCRIPTED", "", "Ad expired"});
    EXPECT_TRUE(
        app.log().Contains("[INTERSTITIAL.OnShowFailedEvent]\t\nSCRIPTED\t\nError: Ad expired"));
    EXPECT_FALSE(ad.showing);
    EXPECT_FALSE(ad.loaded);
    app.StepSeconds(1);
    // Unlike a close, a failed show asks for no new ad and does not raise OnClosed.
    EXPECT_EQ(network->CreatesOf(kInterstitial), 1);
    EXPECT_EQ(closes, 0);

    // Empties the network's record of loaded ads, so the next Show has nothing to present and
    // returns false.
    network->adLoaded = {};
    EXPECT_FALSE(ad.Show());
    EXPECT_TRUE(app.log().Contains("INTERSTITIAL not loaded. Show ad cancelled"));
}

TEST_F(AdsTest, FormatCallbacksLogTheirLineWithTheFormatAsContext) {
    Build(InterstitialAndBannerOnly);
    std::vector<std::pair<std::string, int32_t>> sent;
    // Collects text and context together; the context 1 expected below is the interstitial's
    // AdFormat value.
    manager->OnLogSent.Add([&](const std::string& t, int32_t c) { sent.emplace_back(t, c); });
    AdFormatBase& ad = manager->interstitial();
    std::vector<std::string> raised;
    ad.OnShown.Add([&] { raised.push_back("shown"); });
    ad.OnImpression.Add([&] { raised.push_back("impression"); });
    ad.OnClicked.Add([&] { raised.push_back("clicked"); });
    AdCallbackInfo info{"SCRIPTED", "", ""};
    ad.OnShowEvent(info);
    ad.OnImpressionEvent(info);
    ad.OnClickEvent(info);
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {"[INTERSTITIAL.OnShowEvent]\t\nSCRIPTED", 1},
        {"[INTERSTITIAL.OnImpressionEvent]\t\nSCRIPTED", 1},
        {"[INTERSTITIAL.OnClickEvent]\t\nSCRIPTED", 1}};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(raised, (std::vector<std::string>{"shown", "impression", "clicked"}));
    EXPECT_TRUE(manager->appPausedInternally());
}

TEST(AdCallbackInfo, DisplayListsTheTypeAndWhatIsKnown) {
    // The type comes first even when it is empty, which leaves two separators in a row, while a
    // unit ID or error is left out when empty; a unit ID of spaces counts as empty.
    const std::pair<AdCallbackInfo, std::string> cases[] = {
        {{"ADMOB", "", ""}, "\t\nADMOB"},
        {{"ADMOB", "  ", ""}, "\t\nADMOB"},
        {{"ADMOB", "ca-1", ""}, "\t\nADMOB\t\nAd Unit ID: ca-1"},
        {{"ADMOB", "ca-1", "No fill"}, "\t\nADMOB\t\nAd Unit ID: ca-1\t\nError: No fill"},
        {{"", "", "Timeout"}, "\t\n\t\nError: Timeout"},
    };
    for (const auto& [info, text] : cases) EXPECT_EQ(info.Display(), text);
}

}  // namespace
}  // namespace ads_test

namespace ads_test {
namespace {

TEST_F(AdsTest, AnAppOpenAdNeverShownIsReplacedFourHoursAfterItsLoad) {
    BuildAndStart();
    ASSERT_TRUE(manager->appOpen().loaded);
    const float loadedAt = network->creates.back().time;
    ASSERT_EQ(network->creates.back().format, AdFormat::APP_OPEN);
    // One second has already passed in BuildAndStart, so this stops about a second short of the
    // four hours.
    app.StepSeconds(4 * 3600 - 2);
    EXPECT_EQ(network->CreatesOf(AdFormat::APP_OPEN), 1);
    ASSERT_TRUE(app.StepUntil([&] { return network->CreatesOf(AdFormat::APP_OPEN) == 2; }, 3));
    EXPECT_NEAR(network->creates.back().time - loadedAt, 4 * 3600, 0.1);
    app.Step(network->loadFrames + 1);
    EXPECT_TRUE(manager->appOpen().loaded);
}

}  // namespace
}  // namespace ads_test
