// The mediation adapter over a fake mediation SDK: what it tells the SDK, how the SDK's events
// reach the formats, the revenue records, the banner heights and the pause around fullscreen ads.
#include <gtest/gtest.h>

#include "ScriptedLevelPlay.h"
#include "ScriptedNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/ConsentManager.h"
#include "framework/ads/levelplay/LevelPlayAdsNetwork.h"
#include "framework/ads/playwire/PlaywireAdsNetwork.h"
#include "support/TestApp.h"

namespace {

using namespace Quillomar;
using platform::LevelPlayBannerSize;

// After Start, a test raises SDK events through sdk->listener and checks the outcome at once. No
// frame is needed between the two, because the adapter's handlers run inside the call.
class LevelPlayTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the app exists by the time its device is
    // replaced here. Set takes the ownership; the raw pointer is kept so that a test can change
    // the facts later.
    LevelPlayTest() {
        auto d = std::make_unique<ads_test::AdsDevice>();
        d->values.memoryMB = 4096;
        device = d.get();
        platform::Device::Set(std::move(d));
    }

    // Comes back once the SDK has reported ready and another 1.5 seconds have run. Each call
    // creates its own consent and ads objects, so a test that calls it twice must destroy the
    // first pair.
    void Start(bool childDirected = true) {
        auto ads = ads_test::StartLevelPlayAds(app, *sdk, childDirected);
        adapter = ads.adapter;
        manager = ads.manager;
    }

    testing_support::TestApp app;
    ads_test::ScriptedLevelPlay::Installed installed;  // after the app, which installs its own
    ads_test::AdsDevice* device = nullptr;
    // Reads `installed`, so it has to be declared after it: members are initialised in declaration
    // order.
    ads_test::ScriptedLevelPlay* sdk = installed.sdk;
    LevelPlayAdsNetwork* adapter = nullptr;
    AdsManager* manager = nullptr;
};

TEST_F(LevelPlayTest, StartsWithTheAppKeyAndTheChildDirectedFlag) {
    for (bool childDirected : {true, false}) {
        Start(childDirected);
        EXPECT_EQ(sdk->metaData["is_child_directed"], childDirected ? "true" : "false");
        EXPECT_EQ(sdk->initKey, "android-key");
        EXPECT_TRUE(app.log().Contains("[LEVELPLAY] Initializing... [AppKey: android-key]"));
        EXPECT_TRUE(app.log().Contains("[LEVELPLAY] Initialization SUCCESS. Plugin version: "));
        EXPECT_TRUE(manager->IsInitialized());
        // Both objects must go, and a frame must pass, before the next Start creates objects of
        // the same names. The scripted SDK stays, so the second round has to overwrite "true" with
        // "false" in its metadata.
        engine::Destroy(adapter->gameObject());
        engine::Destroy(engine::GameObject::Find("ConsentManager"));
        app.Step();
    }
}

TEST_F(LevelPlayTest, EventsReachTheirFormats) {
    Start();
    auto& banner = manager->banner();
    int bannerLoaded = 0, bannerFailed = 0, rewardedFailed = 0, clicks = 0;
    banner.OnLoaded.Add([&] { ++bannerLoaded; });
    banner.OnLoadFailed.Add([&] { ++bannerFailed; });
    manager->rewarded().OnLoadFailed.Add([&] { ++rewardedFailed; });
    manager->rewarded().OnClicked.Add([&] { ++clicks; });
    platform::LevelPlayAdInfo info{"rewarded_video", "net"};

    sdk->listener.onBannerLoaded({"banner", "net"});
    EXPECT_EQ(bannerLoaded, 1);
    EXPECT_TRUE(adapter->IsBannerAdLoaded());
    // A failure after a successful load also takes back the loaded state, so a stale banner is not
    // counted as available.
    sdk->listener.onBannerLoadFailed({3, "no fill"});
    EXPECT_EQ(bannerFailed, 1);
    EXPECT_FALSE(adapter->IsBannerAdLoaded());

    // Both ways a rewarded video fails go to the load back-off.
    sdk->listener.onRewardedUnavailable();
    // This is the second failure, after the unavailable event, which makes the count 2. The ad
    // never opened, so the format must not be left marked as showing.
    sdk->listener.onRewardedShowFailed({509, "no ads"}, info);
    EXPECT_EQ(rewardedFailed, 2);
    EXPECT_FALSE(manager->rewarded().showing);
    sdk->listener.onRewardedClicked({"DefaultRewardedVideo"}, info);
    EXPECT_EQ(clicks, 1);

    std::vector<std::pair<std::string, double>> rewards;
    manager->OnRewardAmountEarned.Add([&](const std::string& label, double amount) {
        rewards.push_back({label, amount});
    });
    // The label and amount come from the placement's reward, "coins" and 10, not from the
    // placement's name.
    sdk->listener.onRewardedGranted({"DefaultRewardedVideo", "coins", 10}, info);
    EXPECT_EQ(rewards, (std::vector<std::pair<std::string, double>>{{"coins", 10}}));

    // After shutdown the SDK holds no subscription.
    adapter->ShutDown();
    // An empty callback converts to false, so this shows that ShutDown replaced the listener the
    // adapter had set.
    EXPECT_FALSE(sdk->listener.onBannerLoaded);
}

TEST_F(LevelPlayTest, ImpressionDataBecomesARevenueRecord) {
    Start();
    std::vector<AdRevenueData> paid;
    manager->OnPaidEvent.Add([&](const AdRevenueData& d) { paid.push_back(d); });
    // Nearly every field has its own value, so a mix-up in the mapping shows: "auction" must come
    // out as the impression id, "instance" as the unit id and "name" as the unit name. The
    // platform and the currency are not in this data; the adapter supplies them.
    platform::LevelPlayImpressionData full{"auction",  "interstitial",        "net", "name",
                                           "instance", "DefaultInterstitial", "BID", 0.0125};
    sdk->listener.onImpressionData(full);
    platform::LevelPlayImpressionData noRevenue = full;
    // The revenue is optional in the SDK's data. Without it the record is still sent, with 0 as
    // its revenue.
    noRevenue.revenue.reset();
    sdk->listener.onImpressionData(noRevenue);
    ASSERT_EQ(paid.size(), 2u);
    const AdRevenueData& d = paid[0];
    EXPECT_EQ(d.platform, "IronSource");
    EXPECT_EQ(d.currency, "USD");
    EXPECT_DOUBLE_EQ(d.revenue, 0.0125);
    EXPECT_EQ(d.precision, "BID");
    EXPECT_EQ(d.networkName, "net");
    EXPECT_EQ(d.unitId, "instance");
    EXPECT_EQ(d.unitName, "name");
    EXPECT_EQ(d.impressionId, "auction");
    EXPECT_EQ(d.placementName, "DefaultInterstitial");
    EXPECT_EQ(d.type, "interstitial");
    EXPECT_EQ(paid[1].revenue, 0) << "reported without revenue too";
}

TEST_F(LevelPlayTest, BannerHeightBySizeAndScreen) {
    Start();
    // The first three sizes have fixed heights; SMART depends on the screen. The density is dpi /
    // 160, rounded, and 90 is used when 720 times that is below the screen height, else 50. At 420
    // dpi, 2.625 rounds to 3 and 2160 is not below 1920, giving 50. At 400 dpi, 2.5 goes to the
    // even 2; rounding up to 3 would give 2160 against 1500, and 50 instead of 90.
    struct Case {
        LevelPlayBannerSize size;
        int width, height;
        float dpi, dp;
    } cases[] = {
        {LevelPlayBannerSize::BANNER, 1080, 1920, 420, 50},
        {LevelPlayBannerSize::LARGE, 1080, 1920, 420, 90},
        {LevelPlayBannerSize::RECTANGLE, 1080, 1920, 420, 250},
        {LevelPlayBannerSize::SMART, 1080, 1920, 420, 50},  // 3 x 720 is not below 1920
        {LevelPlayBannerSize::SMART, 1600, 2560, 320, 90},  // 2 x 720 is
        {LevelPlayBannerSize::SMART, 1600, 1500, 400, 90},  // 2.5 rounds to 2: 1440 < 1500
    };
    // The ads are not restarted between cases, so GetDP has to read the device's facts and the
    // banner size afresh on each call.
    for (const Case& c : cases) {
        device->values.screenWidth = c.width;
        device->values.screenHeight = c.height;
        device->values.dpi = c.dpi;
        adapter->m_bannerSize = c.size;
        EXPECT_EQ(adapter->GetDP(), c.dp) << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST_F(LevelPlayTest, AFullscreenAdStopsTheGameUntilItClosesAndPausesNest) {
    Start();
    // Gives the game a known running speed, so that the 1 after closing shows it was restored.
    engine::Time::SetTimeScale(1);
    platform::LevelPlayAdInfo info{"interstitial", "net"};
    sdk->listener.onInterstitialOpened(info);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(manager->interstitial().showing);
    // The app is suspended meanwhile and comes back: the ad still shows, so the game stays still.
    engine::Engine::Get().SendApplicationPause(true);
    // Coming back ends only the suspension. The open ad is a second reason to stand still, so the
    // scale returns to 1 only when the ad closes.
    engine::Engine::Get().SendApplicationPause(false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    sdk->listener.onInterstitialClosed(info);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The SDK hears of the suspension and the return once each, in that order; opening and closing
    // the ad add nothing here.
    EXPECT_EQ(sdk->appPauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(manager->interstitial().showing);
}

TEST_F(LevelPlayTest, AnAdapterServingNoFormatIgnoresSuspensions) {
    auto* go = engine::GameObject::Create("AdsManager");
    go->SetActive(false);
    go->AddComponent<LevelPlayAdsNetwork>();
    manager = go->AddComponent<AdsManager>();  // no slot names it
    // The object stays inactive while it is put together, so both components wake only once they
    // are in place.
    go->SetActive(true);
    manager->StartInitialization();
    app.Step();
    engine::Time::SetTimeScale(1);
    engine::Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine::Engine::Get().SendApplicationPause(false);
    // The adapter neither stops the game nor passes the suspension on to the SDK, because no
    // format depends on it.
    EXPECT_TRUE(sdk->appPauses.empty());
}

TEST_F(LevelPlayTest, PlaywireIsLeftOutWithItsLine) {
    auto* go = engine::GameObject::Create("AdsManager");
    go->SetActive(false);
    auto* playwire = go->AddComponent<PlaywireAdsNetwork>();
    auto* manager = go->AddComponent<AdsManager>();
    // Named in a slot on purpose: the network is dropped because its SDK is inactive, not because
    // nothing refers to it.
    manager->m_worldWideAdsNetworks = {playwire};
    go->SetActive(true);
    manager->StartInitialization();
    app.Step();
    EXPECT_TRUE(app.log().Contains(
        "[PlaywireAdsNetwork.IsSDKActive] SDK not active. Include 'SDK_PLAYWIRE' in project "
        "defines."));
    EXPECT_TRUE(app.log().Contains(
        "AdsNetwork PLAYWIRE SDK is not active. Are you missing a symbol definition?"));
    // Dropped from the list the manager works with, and its SDK is not started either, although
    // StartInitialization ran.
    EXPECT_TRUE(manager->adsNetworks().empty());
    EXPECT_FALSE(playwire->IsSDKInitialized());
}

}  // namespace
