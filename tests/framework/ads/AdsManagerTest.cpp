/*
 * Exercises AdsManager as a whole: start-up and choice of networks, ad phases by played time,
 * interstitial pacing, the request queue, app-open ads on return to the app, rewards and shutdown.
 * Tests set scene data in the callback given to Build, before the manager wakes, then start it and
 * move a virtual clock, so hours of play pass without waiting. BuildAndStart already uses up one
 * second, which is why many waits are a second off round numbers. Played time lives in Prefs and
 * outlasts a manager, so tests that build several in a row store or delete it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"

using namespace Quillomar;

namespace ads_test {
namespace {

// Written out here and not taken from AdsManager, so a changed key, which would lose the played
// time stored on devices, fails these tests.
constexpr std::string_view kPlayedTime = "cXv5U8)@VRAkguWez5+g90%";

// --- Start-up ----------------------------------------------------------------------------------

TEST_F(AdsTest, StartsEveryActiveNetworkAndPassesOnceTheyAreReady) {
    device->values.memoryMB = 1536;
    ScriptedNetwork* missing = nullptr;
    Build([&](AdsManager& m) {
        missing = m.gameObject()->AddComponent<ScriptedNetwork>();
        missing->name = "ABSENT";
        // An inactive network is logged and left out of adsNetworks, so it is not started either.
        missing->active = false;
        m.m_testAds = true;
    });
    // Can still be set after Build, because waking the manager does not start any SDK;
    // StartInitialization does.
    network->initFrames = 30;
    EXPECT_TRUE(app.log().Contains(
        "AdsNetwork ABSENT SDK is not active. Are you missing a symbol definition?"));
    ASSERT_EQ(manager->adsNetworks().size(), 1u);

    app.Step();
    EXPECT_FALSE(manager->enabled()) << "asleep until the ad system is initialized";
    EXPECT_EQ(network->sdkStarts, 0) << "the manager never starts itself";

    manager->StartInitialization();
    EXPECT_TRUE(app.log().Contains("Initialization mode: NONE"));
    EXPECT_TRUE(app.log().Contains("Device memory: 1.5 GB"));
    EXPECT_EQ(network->sdkStarts, 1);
    EXPECT_EQ(missing->sdkStarts, 0);
    EXPECT_EQ(network->testIdsSet, 1);
    EXPECT_TRUE(manager->enabled());
    EXPECT_EQ(manager->initializationStatus(), InitializationStatus::PENDING);

    // The SDK is ready after 30 frames, half a second, but the manager only notices at its next
    // check, at about one second.
    ASSERT_TRUE(app.StepUntil([&] { return manager->IsInitialized(); }, 3));
    // The network check polls once a second.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.0, 0.1);
    EXPECT_EQ(network->CreatesOf(AdFormat::INTERSTITIAL), 1) << "auto formats load when ready";
    EXPECT_EQ(network->CreatesOf(AdFormat::BANNER), 0) << "the banner loads only on demand";
}

TEST_F(AdsTest, WithoutNetworksTheManagerPassesAtOnce) {
    // Made without Build, so no slot holds a network and there is nothing to wait for;
    // IsInitialized is true without a single step.
    auto* go = engine::GameObject::Create("AdsManager");
    manager = go->AddComponent<AdsManager>();
    manager->StartInitialization();
    EXPECT_TRUE(manager->IsInitialized());
    manager->Load(AdFormat::INTERSTITIAL);
    manager->ShowBanner();
    EXPECT_TRUE(app.log().Contains("Not using INTERSTITIAL. Load cancelled"));
    EXPECT_TRUE(app.log().Contains("Not using BANNER. Show cancelled"));
}

struct RegionCase {
    const char* country;
    // NONE leaves the choice to the locale; any other value used here overrides the country.
    LocationInfo::Region forced;
    bool russianNetworks;
    const char* line;
};

TEST_F(AdsTest, TheLocaleOrTheForcedRegionChoosesTheNetworks) {
    // The country is compared with regard to case, so "ru" counts as outside Russia, and an empty
    // code is logged as UNKNOWN and takes the worldwide networks.
    const RegionCase cases[] = {
        {"RU", LocationInfo::Region::NONE, true, "Country: RU, Region: RUSSIA"},
        {"ru", LocationInfo::Region::NONE, false, "Country: ru, Region: NON_RUSSIA"},
        {"", LocationInfo::Region::NONE, false, "Locale country code: UNKNOWN"},
        {"ES", LocationInfo::Region::RUSSIA, true, "FORCED REGION: RUSSIA"},
        {"RU", LocationInfo::Region::NON_RUSSIA, false, "FORCED REGION: NON_RUSSIA"},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " forced " + std::string(Name(c.forced)));
        // Log lines of the previous case would otherwise satisfy the check on this one.
        app.log().Clear();
        device->values.country = c.country;
        ScriptedNetwork* russian = nullptr;
        Build([&](AdsManager& m) {
            russian = m.gameObject()->AddComponent<ScriptedNetwork>();
            // Build has put the shared network into both regions; replacing only the Russian slots
            // makes the chosen list recognizable by its network.
            for (auto& slot : m.m_russiaAdsNetworks) slot = russian;
            m.m_debugRegion = c.forced;
        });
        EXPECT_TRUE(app.log().Contains(c.line));
        ScriptedNetwork* expected = c.russianNetworks ? russian : network;
        EXPECT_EQ(manager->regionAdsNetworks()[1].get(), expected);
        EXPECT_EQ(manager->interstitial().adsNetwork.get(), expected);
        // Removes the manager of this case, with the step letting the destruction happen, before
        // the next one is built.
        engine::Destroy(manager->gameObject());
        app.Step();
    }
}

// --- Phases ------------------------------------------------------------------------------------

struct PhaseCase {
    int stored, noAds, high, medium;
    AdPhase start;
    std::vector<AdPhase> afterEachStep;  // the phase after each 10 s step
};

// Played time grows by 10 s per timer step, and a step moves on by at most one phase. With 250 s
// stored and lengths of 60, 120 and 120, the medium phase ends at 300, so four steps stay in it
// and the fifth reaches NORMAL_CPM. With lengths 10, 20 and 0 the changes come at 10, 30 and 40 s.
// Only at the start are phases of length 0 skipped, as the first case shows.
TEST_F(AdsTest, ThePhaseTimerAdvancesOnePhasePerStepOfPlayedTime) {
    const PhaseCase cases[] = {
        {0, 0, 0, 0, AdPhase::NORMAL_CPM, {}},
        {0,
         30,
         0,
         0,
         AdPhase::NO_ADS,
         {AdPhase::NO_ADS, AdPhase::NO_ADS, AdPhase::HIGH_CPM, AdPhase::MEDIUM_CPM,
          AdPhase::NORMAL_CPM}},
        // Phases of length 0 still last one step each.
        {0,
         10,
         0,
         0,
         AdPhase::NO_ADS,
         {AdPhase::HIGH_CPM, AdPhase::MEDIUM_CPM, AdPhase::NORMAL_CPM}},
        {0,
         10,
         20,
         0,
         AdPhase::NO_ADS,
         {AdPhase::HIGH_CPM, AdPhase::HIGH_CPM, AdPhase::MEDIUM_CPM, AdPhase::NORMAL_CPM}},
        {250,
         60,
         120,
         120,
         AdPhase::MEDIUM_CPM,
         {AdPhase::MEDIUM_CPM, AdPhase::MEDIUM_CPM, AdPhase::MEDIUM_CPM, AdPhase::MEDIUM_CPM,
          AdPhase::NORMAL_CPM}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", no ads " + std::to_string(c.noAds));
        // Has to be stored before the manager starts, which reads it to choose the first phase.
        engine::Prefs::SetInt(kPlayedTime, c.stored);
        std::vector<AdPhase> raised;
        BuildAndStart([&](AdsManager& m) {
            AdsConfiguration config;
            config.TimeNoAds = c.noAds;
            config.TimeHighCPM = c.high;
            config.TimeMediumCPM = c.medium;
            m.SetAdsConfiguration(config);
            // Subscribed before the manager wakes, so an event raised for the starting phase would
            // show up as an extra entry below.
            m.OnAdPhaseChanged.Add([&](AdPhase p) { raised.push_back(p); });
        });
        EXPECT_EQ(manager->CurrentAdPhase(), c.start);
        std::vector<AdPhase> seen;
        for (size_t step = 0; step < c.afterEachStep.size(); ++step) {
            // The second spent in BuildAndStart puts each look one second after a timer step,
            // clear of the moment of change.
            app.StepSeconds(10);
            seen.push_back(manager->CurrentAdPhase());
        }
        EXPECT_EQ(seen, c.afterEachStep);
        // Once the normal phase is reached, played time stops counting.
        int counted = engine::Prefs::GetInt(kPlayedTime);
        app.StepSeconds(30);
        EXPECT_EQ(engine::Prefs::GetInt(kPlayedTime), counted);
        EXPECT_EQ(manager->CurrentAdPhase(), AdPhase::NORMAL_CPM);
        // Derives the expected events from the phases seen: one for each change, none for the
        // starting phase and none for a step that stays in its phase.
        std::vector<AdPhase> changes;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] != (i ? seen[i - 1] : c.start)) changes.push_back(seen[i]);
        EXPECT_EQ(raised, changes);
        engine::Destroy(manager->gameObject());
        app.Step();
    }
}

TEST_F(AdsTest, PlayedTimeIsFlushedAtEveryStepAndResumedOnTheNextLaunch) {
    AdsConfiguration config;
    config.TimeNoAds = 60;
    BuildAndStart([&](AdsManager& m) { m.SetAdsConfiguration(config); });
    EXPECT_EQ(manager->CurrentAdPhase(), AdPhase::NO_ADS);
    manager->ShowBanner();
    app.StepSeconds(48);  // 49 s since the start
    EXPECT_EQ(network->CreatesOf(AdFormat::BANNER), 0) << "no banner while there are no ads";
    // The refused request is not remembered either, so no banner is waiting for the phase to end.
    EXPECT_EQ(manager->currentBanner(), BannerType::NONE);

    // What is on disk is what the next launch reads, without an explicit save.
    engine::Prefs::Close();
    engine::Prefs::Open(app.dataDir());
    // At 49 s four steps of 10 s have been stored; the nine seconds since the last one are not on
    // disk, and a player who quits now loses them.
    EXPECT_EQ(engine::Prefs::GetInt(kPlayedTime), 40);

    // Brings the clock to 60 s, where the sixth step ends the 60 s without ads.
    app.StepSeconds(11);
    EXPECT_EQ(manager->CurrentAdPhase(), AdPhase::HIGH_CPM);
    EXPECT_TRUE(app.log().Contains("HIGH_CPM phase started"));
    engine::Prefs::Close();
    engine::Prefs::Open(app.dataDir());
    EXPECT_EQ(engine::Prefs::GetInt(kPlayedTime), 60);
    EXPECT_EQ(manager->lastStoredTime(), 60);
}

TEST_F(AdsTest, LowMemoryDevicesUseTheirOwnPhaseLengths) {
    // 1.5 GB is below the 2 GB limit; exactly 2 GB is not.
    const std::pair<int, AdPhase> cases[] = {{1536, AdPhase::HIGH_CPM}, {2048, AdPhase::NO_ADS}};
    for (auto [memoryMB, phaseAfter20s] : cases) {
        SCOPED_TRACE(memoryMB);
        // Without this the second case would start with the time played in the first and could
        // begin in a later phase.
        engine::Prefs::DeleteAll();
        device->values.memoryMB = memoryMB;
        BuildAndStart([&](AdsManager& m) {
            AdsConfiguration config;
            // The two lengths are far apart, so the phase after 20 s tells which of them the
            // device was given.
            config.TimeNoAds = 600;
            config.LowEndTimeNoAds = 20;
            m.SetAdsConfiguration(config);
        });
        EXPECT_EQ(manager->CurrentAdPhase(), AdPhase::NO_ADS);
        app.StepSeconds(20);
        EXPECT_EQ(manager->CurrentAdPhase(), phaseAfter20s);
        engine::Destroy(manager->gameObject());
        app.Step();
    }
}

// --- Pacing ------------------------------------------------------------------------------------

TEST_F(AdsTest, NoInterstitialBeforeThePacingTimeAfterTheLastClose) {
    BuildAndStart();
    ASSERT_TRUE(manager->interstitial().loaded);
    app.StepSeconds(19);  // 20 s after launch
    EXPECT_FALSE(manager->WillInterstitialBeShown()) << "paced from the launch too";
    // Asking too early is not an error and is not kept for later: nothing is shown now, and the
    // test has to ask again once the time has passed.
    manager->ShowInterstitialAd();
    app.Step(2);
    EXPECT_TRUE(network->shows.empty());

    ASSERT_TRUE(app.StepUntil([&] { return manager->WillInterstitialBeShown(); }, 11));
    // The time must be strictly more than 30 s after the launch, or after the last close further
    // down.
    EXPECT_GT(engine::Time::realtimeSinceStartup(), 30.0f);
    manager->ShowInterstitialAd();
    app.Step(2);
    ASSERT_EQ(network->shows.size(), 1u);
    EXPECT_TRUE(manager->appPausedInternally()) << "an ad on screen is the app's own pause";
    app.StepSeconds(5);
    // Pacing counts from the close and not from the show, so the 5 s the ad was on screen do not
    // shorten the wait.
    network->Close(AdFormat::INTERSTITIAL);
    float closedAt = engine::Time::realtimeSinceStartup();
    EXPECT_EQ(manager->lastTimeFullScreenAdShown(), closedAt);

    // The close asks for the next interstitial; it loads long before it may be shown.
    app.StepSeconds(29.5);
    EXPECT_TRUE(manager->interstitial().loaded);
    EXPECT_FALSE(manager->WillInterstitialBeShown());
    ASSERT_TRUE(app.StepUntil([&] { return manager->WillInterstitialBeShown(); }, 1));
    EXPECT_GT(engine::Time::realtimeSinceStartup() - closedAt, 30.0f);
}

TEST_F(AdsTest, ARewardedCloseCountsForPacingAndAnAppOpenCloseDoesNot) {
    BuildAndStart([](AdsManager& m) {
        AdsConfiguration config;
        config.TimeNoAds = 600;  // rewarded ads are shown in every phase
        m.SetAdsConfiguration(config);
    });
    ASSERT_TRUE(manager->rewarded().loaded);
    manager->ShowRewarded();
    app.Step(2);
    network->Close(AdFormat::REWARDED);
    EXPECT_EQ(manager->lastTimeFullScreenAdShown(), engine::Time::realtimeSinceStartup());

    // Moves the clock away from the rewarded close. If the app-open close were counted, the stored
    // time would equal the present and the last check would fail.
    app.StepSeconds(2);
    manager->appOpen().Show();
    app.Step(2);
    network->Close(AdFormat::APP_OPEN);
    EXPECT_LT(manager->lastTimeFullScreenAdShown(), engine::Time::realtimeSinceStartup() - 1);
}

// --- Request queue -----------------------------------------------------------------------------

TEST_F(AdsTest, OneFormatLoadsAtATimeInTheOrderOfTheRequests) {
    Build();
    // Each load lasts several frames, so loads would overlap if the queue let them.
    network->loadFrames = 10;
    manager->StartInitialization();
    app.StepSeconds(3);
    std::vector<AdFormat> order;
    for (const auto& r : network->creates) order.push_back(r.format);
    EXPECT_EQ(order, (std::vector<AdFormat>{AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                            AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN}));
    EXPECT_EQ(network->mostLoading, 1);
    // The interstitial finds nothing loading and starts at once, which is the single FALSE; the
    // three formats behind it are queued.
    EXPECT_EQ(app.log().Count("[AdsManager.TryEnqueueRequest] TRUE"), 3u);
    EXPECT_EQ(app.log().Count("[AdsManager.TryEnqueueRequest] FALSE"), 1u);
    EXPECT_EQ(app.log().Count("[AdFormatBase.UpdateRequest] Requested REWARDED_INTERSTITIAL"), 1u);
}

TEST_F(AdsTest, WithoutTheQueueEveryFormatLoadsAtOnce) {
    Build([](AdsManager& m) { m.m_queueRequests = false; });
    network->loadFrames = 10;
    manager->StartInitialization();
    app.StepSeconds(1);
    // The same four formats as in the test before, now all loading together, and the queue is not
    // even consulted.
    EXPECT_EQ(network->mostLoading, 4);
    EXPECT_FALSE(app.log().Contains("[AdsManager.TryEnqueueRequest]"));
}

TEST_F(AdsTest, AQueuedRequestGivenUpDoesNotHoldUpTheOnesBehindIt) {
    // The interstitial loads first; the banner queues behind it, then the rewarded ad of a
    // network that gets ready later queues behind the banner.
    ScriptedNetwork* slow = nullptr;
    Build([&](AdsManager& m) {
        slow = m.gameObject()->AddComponent<ScriptedNetwork>();
        slow->initFrames = 5;
        m.m_worldWideAdsNetworks[size_t(AdFormat::REWARDED)] = slow;
        m.m_worldWideAdsNetworks[size_t(AdFormat::REWARDED_INTERSTITIAL)] = nullptr;
        m.m_worldWideAdsNetworks[size_t(AdFormat::APP_OPEN)] = nullptr;
    });
    // The interstitial then still loads through the next eight steps, which keeps the other two
    // requests in the queue.
    network->loadFrames = 10;
    manager->StartInitialization();
    // Enough for the first network to get ready and the interstitial to start, but not for the
    // slower one, so the banner is queued ahead of the rewarded ad.
    app.Step(2);
    manager->ShowBanner();
    ASSERT_TRUE(manager->banner().requested);
    manager->DestroyBanner();  // its queued start is void now
    app.Step(6);
    EXPECT_EQ(slow->CreatesOf(AdFormat::REWARDED), 0) << "queued behind the banner";

    app.StepSeconds(1);
    EXPECT_EQ(network->CreatesOf(AdFormat::BANNER), 0);
    // The void banner entry has to be skipped when its turn comes. A queue that waited for that
    // load to finish would not reach the rewarded ad.
    EXPECT_EQ(slow->CreatesOf(AdFormat::REWARDED), 1);
    EXPECT_TRUE(manager->rewarded().loaded);
}

// --- App-open ----------------------------------------------------------------------------------

TEST_F(AdsTest, AppOpenAdsOnEveryNthReturnButNeverAfterAnInternalPause) {
    BuildAndStart([](AdsManager& m) { m.m_appOpenAdFrequency = 2; });
    ASSERT_TRUE(manager->appOpen().loaded);
    // Counts afresh at each call, since the network's list of shows keeps growing through the
    // test.
    auto appOpenShows = [&] {
        return std::count(network->shows.begin(), network->shows.end(), AdFormat::APP_OPEN);
    };
    Leave();  // return 1
    EXPECT_EQ(appOpenShows(), 0);
    Leave();  // return 2
    EXPECT_EQ(appOpenShows(), 1);
    EXPECT_TRUE(app.log().Contains("[AdsManager.OnApplicationPause] True"));
    EXPECT_TRUE(app.log().Contains("[AdsManager.OnApplicationPause] False"));
    app.Step(2);
    // Closing the ad brings a new one, which has to be loaded before the next returns, or a
    // missing show could just mean there was no ad.
    network->Close(AdFormat::APP_OPEN);
    app.StepSeconds(1);
    ASSERT_TRUE(manager->appOpen().loaded);

    // The app-open ad itself marked the app as paused internally; return 3 is not counted as a
    // show and leaves the mark; return 4 is cancelled by it and clears it.
    Leave();
    Leave();
    EXPECT_EQ(appOpenShows(), 1);
    EXPECT_TRUE(
        app.log().Contains("App paused internally/intentionally. Show AppOpenAd cancelled"));
    EXPECT_FALSE(manager->appPausedInternally());

    manager->SetAppPausedInternally();  // an outside link
    Leave();
    // The sixth return would be due for an ad, but the mark cancels it and is used up by that.
    Leave();
    EXPECT_EQ(appOpenShows(), 1);
    // Returns go on being counted across cancelled shows: the seventh is not due, and the eighth
    // shows an ad because the mark is gone.
    Leave();
    Leave();
    EXPECT_EQ(appOpenShows(), 2);
}

TEST_F(AdsTest, AFrequencyOfZeroNeverShowsAppOpenAds) {
    BuildAndStart([](AdsManager& m) { m.m_appOpenAdFrequency = 0; });
    // Six returns would include several due ones at any small frequency, so an empty list means
    // the feature is off.
    for (int i = 0; i < 6; ++i) Leave();
    EXPECT_TRUE(network->shows.empty());
}

// --- Rewards, revenue, device ------------------------------------------------------------------

TEST_F(AdsTest, ARewardReachesTheLogTheCallerAndThenTheEventsInOrder) {
    BuildAndStart();
    std::vector<std::string> order;
    manager->OnLogSent.Add([&](const std::string& text, int32_t context) {
        // Other log lines are sent along the way too, and only the reward's own line belongs in
        // the order.
        if (!text.starts_with("[REWARDED.OnRewardEarnedEvent]")) return;
        EXPECT_EQ(context, int32_t(AdFormat::REWARDED));
        order.push_back("log");
    });
    manager->OnRewardEarned.Add([&] { order.push_back("event"); });
    manager->OnRewardAmountEarned.Add([&](const std::string& label, double amount) {
        order.push_back(label + " " + engine::ToText(amount));
    });
    // The callback belongs to this one show, while the two events above reach all subscribers; it
    // comes after the log line and before both events.
    manager->ShowRewarded([&] { order.push_back("callback"); });
    app.Step(2);
    manager->rewarded().OnRewardEarnedEvent({"SCRIPTED", "", ""}, {"coins", 5});
    EXPECT_EQ(order, (std::vector<std::string>{"log", "callback", "event", "coins 5"}));
}

TEST_F(AdsTest, PaidImpressionsAreLoggedAndRaised) {
    // The manager is not started, as logging and raising a paid impression need no SDK to be
    // ready.
    Build();
    std::vector<std::string> logged;
    manager->OnLogSent.Add([&](const std::string& text, int32_t context) {
        logged.push_back(text + "|" + std::to_string(context));
    });
    double revenue = 0;
    manager->OnPaidEvent.Add([&](const AdRevenueData& d) { revenue = d.revenue; });
    AdRevenueData paid;
    paid.revenue = 0.0015;
    manager->AdOnPaidEvent({"ADMOB", "unit-9", ""}, paid);
    // The context is -1 and not a format, because the line is sent by the manager itself.
    EXPECT_EQ(logged, std::vector<std::string>{"[OnPaidEvent]:\t\nADMOB\t\nAd Unit ID: unit-9|-1"});
    EXPECT_DOUBLE_EQ(revenue, 0.0015);
}

TEST_F(AdsTest, TabletsHaveAModerateAspectAndALargeDiagonal) {
    struct Screen {
        int w, h;
        float dpi;
        bool tablet;
    };
    const Screen cases[] = {
        {1080, 1920, 480, false},  // 4.6 in phone
        {1600, 2560, 320, true},   // 9.4 in, aspect 1.6
        {1400, 2800, 200, false},  // large, but an aspect of exactly 2
        {0, 0, 0, false},          // unknown screen
    };
    // The diagonal in inches is the pixel diagonal divided by dpi: 1600x2560 has about 3019
    // pixels, at 320 dpi 9.4 in. The 1400x2800 screen measures over 15 in but fails on its aspect
    // of 2. Zero size and density must give false in spite of the divisions.
    for (const Screen& s : cases) {
        device->values.screenWidth = s.w;
        device->values.screenHeight = s.h;
        device->values.dpi = s.dpi;
        EXPECT_EQ(AdsManager::IsTablet(), s.tablet) << s.w << "x" << s.h << " at " << s.dpi;
    }
}

TEST_F(AdsTest, UnusedStartedNetworksAreShutDown) {
    ScriptedNetwork* spare = nullptr;
    ScriptedNetwork* idle = nullptr;
    BuildAndStart([&](AdsManager& m) {
        // Both extra networks are active but sit in no slot, so they are started without serving a
        // format. That makes them the unused ones, while the shared network has to stay.
        spare = m.gameObject()->AddComponent<ScriptedNetwork>();
        idle = m.gameObject()->AddComponent<ScriptedNetwork>();
        idle->name = "IDLE";
        // A negative count means this SDK does not become ready, so there is nothing to shut down
        // and the attempt is only logged.
        idle->initFrames = -1;
    });
    manager->ShutdownUnusedSystems();
    EXPECT_EQ(network->destroyedAll, 0);
    EXPECT_EQ(spare->destroyedAll, 1);
    EXPECT_EQ(idle->destroyedAll, 0);
    EXPECT_TRUE(app.log().Contains("IDLE SDK not initialized. Shut down cancelled"));
    EXPECT_FALSE(manager->IsInitialized()) << "a network that never gets ready keeps it pending";
}

// A build for the stores packages no panel.
TEST_F(AdsTest, WithoutThePanelsTemplateTheDebuggerSaysSo) {
    // Empties the registered templates before the manager wakes, so the debugger it is told to
    // open has no panel to create.
    engine::Templates::Clear();
    Build([](AdsManager& m) { m.m_enableDebugger = true; });
    app.Step();
    EXPECT_TRUE(app.log().Contains("[AdsManager.ShowDebugger]"));
    EXPECT_FALSE(manager->isDebuggerActive());
}

}  // namespace
}  // namespace ads_test
