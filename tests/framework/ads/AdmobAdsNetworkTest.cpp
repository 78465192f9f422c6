/*
 * Runs AdmobAdsNetwork under the real manager and checks what reaches the SDK and what comes back.
 * AdsRig puts scripted SDKs behind it: a request lands in the banners or loads of the ads SDK, the
 * test answers it through Fill or the listener, and app.Step carries the answer to the main
 * thread. Consent flags, stored played time, device and test mode are set before the ads start, as
 * the first requests go out with them. The last test swaps the scripted SDKs for the desktop ones
 * and reads the requests back from their record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsRig.h"
#include "ScriptedNetwork.h"
#include "engine/io/Prefs.h"
#include "support/JsonLines.h"

using namespace Quillomar;
using ads_test::AdsRig;
using ads_test::OnWorkerThread;
using platform::AdPosition;
using platform::AdTag;
using platform::FullScreenAdType;

namespace {

using Extras = std::map<std::string, std::string>;

class AdmobAdsNetworkTest : public ::testing::Test {
protected:
    testing_support::TestApp app;
};

// Child-directed treatment adds npa=1 to banner and fullscreen requests alike. The under-age tag
// repeats the child flag for a user under GDPR and is Unspecified otherwise: child no with GDPR
// yes gives False for both tags. The collapsible extra names the edge, so a banner at BottomLeft
// asks for none even when a collapsible one is wanted.
TEST_F(AdmobAdsNetworkTest, RequestConfigurationAndExtrasFollowTheConsentFlags) {
    struct Case {
        bool childDirected, underGDPR, collapsible;
        AdPosition position;
        AdTag childTag, underAgeTag;
        Extras bannerExtras;
    };
    const Case cases[] = {
        {true, false, false, AdPosition::Bottom, AdTag::True, AdTag::Unspecified, {{"npa", "1"}}},
        {true,
         true,
         true,
         AdPosition::Bottom,
         AdTag::True,
         AdTag::True,
         {{"npa", "1"}, {"collapsible", "bottom"}}},
        {false, true, true, AdPosition::Top, AdTag::False, AdTag::False, {{"collapsible", "top"}}},
        {false, false, true, AdPosition::BottomLeft, AdTag::False, AdTag::Unspecified, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("child ") + (c.childDirected ? "yes" : "no") + ", GDPR " +
                     (c.underGDPR ? "yes" : "no") + ", at " +
                     std::string(platform::AdPositionName(c.position)));
        AdsRig rig(app, {.childDirected = c.childDirected});
        // Set before StartAds, so that the configuration checked right after it already reflects
        // the flag.
        rig.consent->SetUserUnderGDPR(c.underGDPR);
        rig.admob->m_bannerPosition = c.position;
        rig.StartAds();

        const auto& configuration = rig.sdks->ads->configuration;
        EXPECT_EQ(configuration.tagForChildDirectedTreatment, c.childTag);
        EXPECT_EQ(configuration.tagForUnderAgeOfConsent, c.underAgeTag);
        EXPECT_EQ(configuration.maxAdContentRating, platform::MaxAdContentRating::G);
        EXPECT_TRUE(rig.sdks->ads->pauseOnBackground);

        rig.manager->ShowBanner(c.collapsible);
        // Asserted before indexing, since an empty vector would make the next line undefined
        // behaviour instead of a failed test.
        ASSERT_EQ(rig.sdks->ads->banners.size(), 1u);
        const auto& banner = *rig.sdks->ads->banners[0];
        EXPECT_EQ(banner.position, c.position);
        ASSERT_EQ(banner.loads.size(), 1u);
        EXPECT_EQ(banner.loads[0].extras, c.bannerExtras);

        // Fullscreen requests are never collapsible.
        ASSERT_FALSE(rig.sdks->ads->loads.empty());
        Extras fullscreen;
        if (c.childDirected) fullscreen["npa"] = "1";
        for (const auto& load : rig.sdks->ads->loads) EXPECT_EQ(load.request.extras, fullscreen);
    }
}

// Played time stored from an earlier run picks the phase, and the phase the units.
TEST_F(AdmobAdsNetworkTest, BannerAndInterstitialUnitsFollowThePhaseTheOthersDoNot) {
    struct Case {
        int playedSeconds;
        AdPhase phase;
        const char *banner, *interstitial;
    };
    // With lengths of 60, 120 and 120 s the phases change at 60, 180 and 300 s of played time, and
    // a limit belongs to the phase it starts: 60 is already HIGH_CPM and 200 falls into
    // MEDIUM_CPM. NO_ADS has no units of its own and takes the normal ones.
    const Case cases[] = {
        {0, AdPhase::NO_ADS, "banner-normal", "inter-normal"},
        {60, AdPhase::HIGH_CPM, "banner-high", "inter-high"},
        {200, AdPhase::MEDIUM_CPM, "banner-medium", "inter-medium"},
        {400, AdPhase::NORMAL_CPM, "banner-normal", "inter-normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.phase));
        // Stored before the rig exists, so the manager finds it as time from an earlier run.
        engine::Prefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, c.playedSeconds);
        AdsRig rig(app);
        AdsConfiguration config;
        // Both sets of lengths get the same values, so the result does not depend on the memory of
        // the device.
        config.TimeNoAds = config.LowEndTimeNoAds = 60;
        config.TimeHighCPM = config.LowEndTimeHighCPM = 120;
        config.TimeMediumCPM = config.LowEndTimeMediumCPM = 120;
        rig.manager->SetAdsConfiguration(config);
        rig.StartAds();
        ASSERT_EQ(rig.manager->CurrentAdPhase(), c.phase);

        rig.manager->LoadBanner();  // loads in every phase, NO_ADS too
        ASSERT_EQ(rig.sdks->ads->banners.size(), 1u);
        EXPECT_EQ(rig.sdks->ads->banners[0]->unitId, c.banner);

        // Compared as a list, so the order of the four loads is checked together with their units.
        std::vector<std::pair<FullScreenAdType, std::string>> units;
        for (const auto& load : rig.sdks->ads->loads) units.emplace_back(load.type, load.unitId);
        EXPECT_EQ(units, (std::vector<std::pair<FullScreenAdType, std::string>>{
                             {FullScreenAdType::Interstitial, c.interstitial},
                             {FullScreenAdType::Rewarded, "rewarded"},
                             {FullScreenAdType::RewardedInterstitial, "rewarded-inter"},
                             {FullScreenAdType::AppOpen, "app-open"}}));
    }
}

TEST_F(AdmobAdsNetworkTest, TestModeRequestsOnlyThePublishedTestUnits) {
    AdsRig rig(app);
    rig.manager->m_testAds = true;
    rig.StartAds();
    rig.manager->ShowBanner(false);

    const auto test = AdmobAdsNetwork::AndroidTestIds();
    EXPECT_TRUE(test.appId.empty());
    // The test units are the same for each price level checked here, so the phase makes no
    // difference in test mode.
    EXPECT_EQ(test.banner.high, test.banner.normal);
    EXPECT_EQ(test.interstitial.medium, test.interstitial.normal);
    EXPECT_EQ(rig.sdks->ads->banners.at(0)->unitId, test.banner.normal);
    std::vector<std::string> units;
    for (const auto& load : rig.sdks->ads->loads) units.push_back(load.unitId);
    EXPECT_EQ(units, (std::vector<std::string>{test.interstitial.normal, test.rewarded,
                                               test.rewardedInterstitial, test.appOpenAd}));
    // A result of 0 from rfind with start 0 means the unit begins with this prefix, the publisher
    // ID of Google's public test units.
    for (const auto& unit : units) EXPECT_EQ(unit.rfind("ca-app-pub-3940256099942544/", 0), 0u);
}

TEST_F(AdmobAdsNetworkTest, BannerSizeFollowsTheSizingRuleAndTheDevice) {
    struct Case {
        AdmobAdsNetwork::BannerSize size;
        int width, height;
        float dpi;
        platform::AdSize::Kind kind;
        int adWidth, adHeight;
        float dp;
    };
    using Size = AdmobAdsNetwork::BannerSize;
    using Kind = platform::AdSize::Kind;
    // In density-independent units, pixels * 160 / dpi, the first screen is 360x640 and takes the
    // 320x50 standard banner, and the last is 800x1280 and has room for 728x90. An adaptive banner
    // carries no fixed size, hence the zeros, yet GetDP still has to report a height for it.
    const Case cases[] = {
        {Size::ADAPTIVE, 1080, 1920, 480, Kind::AnchoredAdaptive, 0, 0, 90},
        {Size::STANDARD, 1080, 1920, 480, Kind::Fixed, 320, 50, 50},
        {Size::STANDARD, 1600, 2560, 320, Kind::Fixed, 728, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto device = std::make_unique<ads_test::AdsDevice>();
        device->values.screenWidth = c.width;
        device->values.screenHeight = c.height;
        device->values.dpi = c.dpi;
        // The device has to be in place before the rig is built and the banner is created, since
        // the size depends on its screen.
        platform::Device::Set(std::move(device));
        AdsRig rig(app);
        rig.admob->m_bannerSize = c.size;
        rig.StartAds();
        rig.manager->ShowBanner(false);
        const auto& size = rig.sdks->ads->banners.at(0)->size;
        EXPECT_EQ(size.kind, c.kind);
        EXPECT_EQ(size.width, c.adWidth);
        EXPECT_EQ(size.height, c.adHeight);
        EXPECT_EQ(rig.admob->GetDP(), c.dp);
    }
    // Removes the device of the last case, so its screen does not leak into later tests.
    platform::Device::Set(nullptr);
}

// Each round has the same shape: a callback fires on a worker thread, the state is seen unchanged,
// one step runs, and the state has changed. Handling a callback directly on the SDK's thread would
// fail the checks made before the step.
TEST_F(AdmobAdsNetworkTest, CallbacksFromSdkThreadsReachTheFormatsOnlyOnTheMainThread) {
    AdsRig rig(app);
    rig.manager->StartInitialization();
    EXPECT_TRUE(app.log().Contains("[ADMOB] Initializing..."));
    OnWorkerThread(rig.sdks->ads->initCompletion);
    EXPECT_FALSE(rig.admob->IsSDKInitialized()) << "the completion waits for the main thread";
    EXPECT_TRUE(rig.sdks->ads->loads.empty());
    app.Step();
    EXPECT_TRUE(rig.admob->IsSDKInitialized());
    EXPECT_TRUE(app.log().Contains("[ADMOB] Initialization SUCCESS. Version 9.9.9"));
    ASSERT_EQ(rig.sdks->ads->loads.size(), 4u) << "the auto-loading formats start on ready";

    auto& interstitial = rig.manager->interstitial();
    std::shared_ptr<ads_test::ScriptedFullScreenAd> ad;
    // The number is a position in the SDK's list of loads, which follows the order of the formats:
    // 0 interstitial, 1 rewarded, 2 rewarded interstitial, 3 app-open.
    OnWorkerThread([&] { ad = rig.sdks->ads->Fill(0, "resp-inter"); });
    EXPECT_FALSE(interstitial.loaded);
    EXPECT_FALSE(rig.admob->IsInterstitialAdLoaded());
    app.Step();
    EXPECT_TRUE(interstitial.loaded);
    EXPECT_TRUE(rig.admob->IsInterstitialAdLoaded());
    EXPECT_TRUE(app.log().Contains("[INTERSTITIAL.OnLoadedEvent]"));
    EXPECT_TRUE(app.log().Contains("Ad Unit ID: resp-inter"));

    interstitial.Show();
    EXPECT_EQ(ad->shows, 1);
    int closes = 0;
    interstitial.OnClosed.Add([&] { ++closes; });
    // All three callbacks are queued before the step and delivered by that one step, so an ad that
    // opens and closes within a frame still ends as closed.
    OnWorkerThread([&] {
        ad->listener.onOpened();
        ad->listener.onImpression();
        ad->listener.onClosed();
    });
    EXPECT_EQ(closes, 0);
    app.Step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(interstitial.showing);
    EXPECT_TRUE(rig.manager->appPausedInternally()) << "an opened fullscreen ad pauses the app";
    EXPECT_TRUE(app.log().Contains("[INTERSTITIAL.OnImpressionEvent]"));

    // The rewarded ad's reward, and a rewarded interstitial that cannot show loads again.
    auto rewarded = rig.sdks->ads->Fill(1, "resp-rewarded");
    auto rewardedInter = rig.sdks->ads->Fill(2, "resp-ri");
    app.Step();
    std::vector<std::string> rewards;
    rig.manager->OnRewardAmountEarned.Add([&](const std::string& label, double amount) {
        rewards.push_back(label + " " + engine::ToText(amount));
    });
    rig.manager->ShowRewarded();
    rig.manager->ShowRewardedInterstitial();
    OnWorkerThread([&] {
        rewarded->onReward({"coins", 5});
        rewardedInter->listener.onFailedToShow({1, "cannot show"});
    });
    EXPECT_TRUE(rewards.empty());
    app.Step();
    EXPECT_EQ(rewards, std::vector<std::string>{"coins 5"});
    // For this format a failure to show is reported through the load-failure event, and that is
    // what schedules the new load.
    EXPECT_TRUE(app.log().Contains("[REWARDED_INTERSTITIAL.OnLoadFailedEvent]"));
    EXPECT_TRUE(app.log().Contains("Error: cannot show"));
    EXPECT_FALSE(rig.manager->rewardedInterstitial().showing);
    // The fill set the failure count to 1, so this failure makes it 2 and the delay 2^2 = 4 s, not
    // the 2 s of a first failure.
    EXPECT_TRUE(app.log().Contains("Next load attempt in 4 seconds..."));
    app.StepSeconds(4.1);
    EXPECT_EQ(rig.sdks->ads->loads.back().type, FullScreenAdType::RewardedInterstitial)
        << "the rewarded interstitial loads again";
}

// AdMob states a paid value in millionths of the currency unit, so 1500 becomes 0.0015 EUR and
// 250000 becomes 0.25 USD.
TEST_F(AdmobAdsNetworkTest, PaidEventsBecomeRevenueInCurrencyUnits) {
    AdsRig rig(app);
    rig.StartAds();
    std::vector<AdRevenueData> paid;
    rig.manager->OnPaidEvent.Add([&](const AdRevenueData& data) { paid.push_back(data); });
    auto ad = rig.sdks->ads->Fill(0, "resp-1");
    app.Step();
    rig.manager->ShowBanner(false);
    auto banner = rig.sdks->ads->banners.at(0);
    banner->response = {"resp-banner", "BannerAdapter"};

    OnWorkerThread([&] {
        ad->listener.onPaid({1500, "EUR"});
        banner->listener.onPaid({250000, "USD"});
    });
    EXPECT_TRUE(paid.empty());
    app.Step();
    ASSERT_EQ(paid.size(), 2u);
    // The conversion goes through a float, so the expected value is the float 0.0015 widened to
    // double; the double literal 0.0015 would not be equal.
    EXPECT_EQ(paid[0].revenue, double(0.0015f));
    EXPECT_EQ(paid[0].currency, "EUR");
    EXPECT_EQ(paid[0].platform, "Admob");
    EXPECT_EQ(paid[0].type, "INTERSTITIAL");
    // The response ID stands in for the unit ID in revenue data, not the unit that was requested.
    EXPECT_EQ(paid[0].unitId, "resp-1");
    EXPECT_EQ(paid[0].networkName, "ScriptedAdapter");
    EXPECT_TRUE(paid[0].precision.empty() && paid[0].unitName.empty() &&
                paid[0].impressionId.empty() && paid[0].placementName.empty());
    EXPECT_EQ(paid[1].revenue, double(0.25f));
    EXPECT_EQ(paid[1].type, "BANNER");
    EXPECT_EQ(paid[1].unitId, "resp-banner");
    EXPECT_EQ(paid[1].networkName, "BannerAdapter");
    EXPECT_TRUE(app.log().Contains("[OnPaidEvent]:"));
}

TEST_F(AdmobAdsNetworkTest, AFailedBannerIsNotReloadedUntilDestroyed) {
    AdsRig rig(app);
    rig.StartAds();
    rig.manager->ShowBanner(false);
    // A reference, so the sizes checked further down include banners created later.
    auto& banners = rig.sdks->ads->banners;
    ASSERT_EQ(banners.size(), 1u);
    OnWorkerThread([&] { banners[0]->listener.onLoadFailed({2, "no fill"}); });
    app.Step();
    EXPECT_TRUE(app.log().Contains("Next load attempt in 2 seconds..."));

    // Passes the 2 s delay, so the retry has run and found the banner counted as loaded.
    app.StepSeconds(2.5);
    EXPECT_TRUE(app.log().Contains("BANNER is already loaded. UpdateRequest cancelled"));
    rig.manager->ShowBanner(false);
    EXPECT_EQ(banners.size(), 1u) << "the failed banner still counts as loaded";

    rig.manager->DestroyBanner();
    EXPECT_EQ(banners[0]->destroys, 1);
    // Destroying the banner cleared that state, so this call creates a second one; calling
    // ShowBanner without it would leave the user without a banner.
    rig.manager->ShowBanner(false);
    ASSERT_EQ(banners.size(), 2u);
    OnWorkerThread([&] { banners[1]->listener.onLoaded(); });
    app.Step();
    EXPECT_TRUE(rig.manager->IsBannerShowing());
    EXPECT_GE(banners[1]->shows, 1);
}

TEST_F(AdmobAdsNetworkTest, DestroyAllReleasesEveryFormatAndLateCallbacksAreDropped) {
    AdsRig rig(app);
    rig.StartAds();
    rig.manager->ShowBanner(false);
    std::vector<std::shared_ptr<ads_test::ScriptedFullScreenAd>> ads;
    // Fills all four fullscreen loads, so that ShutDown has a live ad of each format to destroy.
    for (size_t i = 0; i < 4; ++i) ads.push_back(rig.sdks->ads->Fill(i, "r" + std::to_string(i)));
    app.Step();

    rig.admob->ShutDown();
    EXPECT_EQ(rig.sdks->ads->banners[0]->destroys, 1);
    for (const auto& ad : ads) EXPECT_EQ(ad->destroys, 1);
    EXPECT_FALSE(rig.admob->IsBannerAdLoaded());
    EXPECT_FALSE(rig.admob->IsAppOpenAdLoaded());

    // An SDK object that outlives the adapter calls back into nothing.
    auto banner = rig.sdks->ads->banners[0];
    // The step after Destroy lets the removal take effect before the late callback is fired.
    engine::Destroy(rig.adsObject.get());
    app.Step();
    OnWorkerThread([&] { banner->listener.onClicked(); });
    // Gives a callback that had been queued the chance to run; without this step the missing log
    // line would prove nothing.
    app.Step();
    EXPECT_FALSE(app.log().Contains("[BANNER.OnClickEvent]"));
}

// The desktop SDKs, as the game runs them: consent first, then the ads.
TEST_F(AdmobAdsNetworkTest, OnTheSandboxEveryRequestCarriesTheChildDirectedConfiguration) {
    AdsRig rig(app, {.consentStartsItself = true, .scripted = false});
    // Consent has to be settled before the ads start, because its flags decide the tags and extras
    // checked below.
    ASSERT_TRUE(app.StepUntil([&] { return rig.consent->IsInitialized(); }, 5));
    EXPECT_FALSE(rig.consent->isUserUnderGDPR())
        << "the default user is outside a regulated region";
    rig.manager->StartInitialization();
    rig.manager->ShowBanner(false);
    ASSERT_TRUE(app.StepUntil([&] { return rig.manager->IsBannerShowing(); }, 30));
    ASSERT_TRUE(app.StepUntil([&] { return rig.manager->interstitial().loaded; }, 30));

    auto lines = testing_support::ReadJsonLines(app.dataDir() / "ads.jsonl");
    int requests = 0;
    for (const auto& line : lines) {
        // The record holds other events too; only requests carry the configuration and extras.
        if (line["event"] != "request") continue;
        ++requests;
        SCOPED_TRACE(line.dump());
        EXPECT_EQ(line["network"], "ADMOB");
        EXPECT_EQ(line["configuration"]["childDirected"], "True");
        EXPECT_EQ(line["configuration"]["rating"], "G");
        // Unspecified because the user is outside a regulated region, even though the app is
        // child-directed.
        EXPECT_EQ(line["configuration"]["underAge"], "Unspecified");
        EXPECT_EQ(line["extras"]["npa"], "1");
        EXPECT_FALSE(line["extras"].contains("collapsible"));
        if (line["format"] == "banner") {
            EXPECT_EQ(line["unitId"], "banner-normal");
        }
    }
    // The banner and the interstitial waited for above are two requests; without this check an
    // empty record would pass, as the loop would compare nothing.
    EXPECT_GE(requests, 2);
}

}  // namespace
