// The remote ad settings, the collapsible banner schedule and the waiting for the monetization
// services, through the real ads manager over a scripted network and a fake remote backend.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/CollapsibleBannerManager.h"
#include "framework/ads/ConsentManager.h"
#include "framework/ads/RemoteCollapsableBannerConfigurationSetter.h"
#include "framework/events/Fakes.h"
#include "framework/events/FirebaseManager.h"
#include "framework/monetization/ButtonAdFormat.h"
#include "framework/monetization/MonetizationSystemAwaiter.h"
#include "framework/monetization/OnPaidAdFirebaseEventSender.h"
#include "framework/monetization/OnPaidAdSingularEventSender.h"
#include "framework/monetization/RemoteAdsConfigurationSetter.h"
#include "framework/monetization/SetSingularLimitDataSharing.h"
#include "framework/popups/CollapsibleBannerPopupAdapter.h"

namespace {

using namespace Quillomar;

// Adds a fake remote config and analytics backend to the ads fixture. The ads manager and Firebase
// are not started here, so each test can prepare its values first.
class Monetization : public ads_test::AdsTest {
protected:
    Monetization() {
        // The platform slot takes ownership through the unique_ptr, and the raw pointer stays
        // behind so that tests can set values and read what was logged. It is valid until the slot
        // is set again.
        backend = new events_test::FakeBackend;
        platform::RemoteConfigAnalytics::Set(std::unique_ptr<events_test::FakeBackend>(backend));
    }
    // The slot is shared by the process. Clearing it frees the fake and keeps it from reaching the
    // next test.
    ~Monetization() override { platform::RemoteConfigAnalytics::Set(nullptr); }

    void StartFirebase() {
        firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        // A failed wait ends this helper only, not the test that called it.
        ASSERT_TRUE(app.StepUntil([&] { return firebase->IsInitialized(); }, 2));
    }

    events_test::FakeBackend* backend = nullptr;
    // Null until StartFirebase has run, which the settings test uses to start it just once.
    FirebaseManager* firebase = nullptr;
};

// A document that cannot be read as a whole gives the defaults of 0, 2 and 30 and one kind of
// error line. A readable one replaces just the fields it contains, so the sixth document keeps the
// RAM limit of 2. Wrong types count as unreadable: 1.5 is not rounded for a whole-number field.
TEST_F(Monetization, AdSettingsAbsentNegativeOrBroken) {
    struct Case {
        const char* document;  // nullptr: the key is absent
        bool readable;
        int32_t noAds, ramLimit;
        float pacing;
    } cases[] = {
        {nullptr, false, 0, 2, 30},
        {"", false, 0, 2, 30},
        {"{not json", false, 0, 2, 30},
        {"[1, 2]", false, 0, 2, 30},
        {R"({"TimeNoAds": "sixty"})", false, 0, 2, 30},
        {R"({"TimeNoAds": 1.5})", false, 0, 2, 30},
        {R"({"TimeNoAds": 120, "TimeBetweenFullScreenAds": 45})", true, 120, 2, 45},
        // Negative lengths and limit become 0; a negative pacing is kept.
        {R"({"TimeNoAds": -5, "RAM_Limit_GB": -1, "TimeBetweenFullScreenAds": -1})", true, 0, 0,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document ? c.document : "(absent)");
        // Erased first, so that a case without a document really runs with the key absent and not
        // with the value of the case before it.
        backend->values.erase("AdSettings");
        if (c.document) backend->values["AdSettings"] = c.document;
        // Only the first round starts Firebase and builds the manager; later rounds reuse both, so
        // each document has to replace the settings installed by the one before.
        if (!firebase) StartFirebase();
        if (!manager) Build();
        // Cleared after the setup, so that the info lines counted below start with the setter's
        // own first line.
        app.log().Clear();
        engine::GameObject::Create("Settings")
            ->AddComponent<RemoteAdsConfigurationSetter>()
            ->SetAdsConfigurationFromRemote();
        const AdsConfiguration& installed = manager->AdsConfig();
        EXPECT_EQ(installed.TimeNoAds, c.noAds);
        EXPECT_EQ(installed.RAM_Limit_GB, c.ramLimit);
        EXPECT_EQ(installed.TimeBetweenFullScreenAds, c.pacing);
        EXPECT_EQ(
            app.log().Contains("ERROR retrieving json from RemoteConfig with key 'AdSettings'"),
            !c.readable);
        auto lines = app.log().texts(engine::LogLevel::Info);
        // Fatal because the next lines take the first and last entries.
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0], "Retrieving AdsInfo");
        EXPECT_EQ(lines.back(), "MediumCPM time. high-end: 0. low-end: 0");
    }
}

TEST_F(Monetization, TheDeviceLineNamesTheMemoryClass) {
    // Set before anything starts. 1536 MB is 1536 / 1024 = 1.5 GB, which is below 2, so the device
    // counts as low-end.
    device->values.memoryMB = 1536;  // 1.5 GB under the default limit of 2
    StartFirebase();
    Build();
    engine::GameObject::Create("Settings")
        ->AddComponent<RemoteAdsConfigurationSetter>()
        ->SetAdsConfigurationFromRemote();
    EXPECT_TRUE(app.log().Contains("Low-end device (Limit: 2GB)"));
}

TEST_F(Monetization, TheAwaiterRaisesOneOutcomeOnce) {
    StartFirebase();
    // Both outcomes run in one test, each with a new manager and a new awaiter, so nothing from
    // the ready round can help the other one.
    for (bool adsReady : {true, false}) {
        SCOPED_TRACE(adsReady ? "ready" : "never ready");
        Build();
        // With 1 the scripted network reports ready after a frame; with -1 it never does.
        network->initFrames = adsReady ? 1 : -1;
        manager->StartInitialization();
        // Gives the network time to finish, so that in the first round everything is ready before
        // the awaiter exists and its first check has to succeed.
        app.StepSeconds(1);
        auto* awaiter =
            engine::GameObject::Create("Awaiter")->AddComponent<MonetizationSystemAwaiter>();
        int ready = 0, timedOut = 0;
        // Both listeners are added before the step that starts the awaiter; the ready event comes
        // in that very step and would otherwise be missed.
        awaiter->OnAllSystemsInitialized.Add([&] { ++ready; });
        awaiter->OnTimeOut.Add([&] { ++timedOut; });
        app.Step();
        EXPECT_EQ(ready, adsReady ? 1 : 0) << "at the first check";
        // After 4.5 seconds the limit is not reached, after 7.5 it is. The sum of 1 at the end
        // rules out a repeated event as well as a timeout that follows a success.
        app.StepSeconds(4.5);
        EXPECT_EQ(timedOut, 0) << "not before the limit";
        app.StepSeconds(3);
        EXPECT_EQ(ready + timedOut, 1);
        EXPECT_EQ(timedOut, adsReady ? 0 : 1);
        // Both objects go before the next round builds its own, and the step completes their
        // destruction.
        engine::Destroy(awaiter->gameObject());
        engine::Destroy(manager->gameObject());
        app.Step();
    }
}

class CollapsibleBanners : public Monetization {
protected:
    // The configuration and the visibility listener are set before StartInitialization, so the
    // schedule begins with the given values and no event is lost. Tests may call this again after
    // destroying the old object to act out a reopened app.
    void StartBanners(CollapsibleBannerConfiguration config = {}) {
        BuildAndStart();
        auto* go = engine::GameObject::Create("Collapsible");
        banners = go->AddComponent<CollapsibleBannerManager>();
        banners->SetCollapsibleBannerCofiguration(config);
        banners->OnCollapsibleBannerChangedVisibility.Add([&](bool v) { visibility.push_back(v); });
        app.Step();
        banners->StartInitialization();
    }
    // Asks the ads manager which banner is really shown, not the schedule which one it wanted.
    bool Collapsible() const { return manager->currentBanner() == BannerType::COLLAPSIBLE; }

    CollapsibleBannerManager* banners = nullptr;
    // The visibility events in order of arrival, from all banner managers started in the test.
    std::vector<bool> visibility;
};

TEST_F(CollapsibleBanners, EverySecondGameFromTheSecondAndTheStageIsKept) {
    StartBanners();
    std::vector<bool> games;
    // A true second argument starts a new game, so each pass counts one. Game 2 opens the stage,
    // game 3 is skipped and game 4 is collapsible again.
    for (int game = 1; game <= 5; ++game) {
        banners->ShowBanner(true, true);
        games.push_back(Collapsible());
        banners->DestroyBanner();
    }
    EXPECT_EQ(games, (std::vector<bool>{false, true, false, true, false}));
    // Five games were played, yet the stored number is 2: it marks the game that opened the stage
    // and does not follow the later ones.
    EXPECT_EQ(engine::Prefs::GetInt(CollapsibleBannerManager::CURRENT_GAME), 2);
    // A screen that allows none gets a normal banner and is not counted.
    banners->ShowBanner(false, true);
    EXPECT_FALSE(Collapsible());
    // The normal banner before this did not count, so the five games of the loop are followed by
    // the sixth, an even one. Had it counted, this would be game 7 with a normal banner.
    banners->ShowBanner(true, true);
    EXPECT_TRUE(Collapsible()) << "game 6 of the schedule";
}

TEST_F(CollapsibleBanners, TheStageBeginsWithTheStartingGameWhateverTheScreenAllows) {
    StartBanners();
    banners->ShowBanner(true, true);
    // Game 2 is the starting game and gets a collapsible banner although the first argument
    // forbids it. In later games the same argument gives a normal banner.
    banners->ShowBanner(false, true);
    EXPECT_TRUE(Collapsible());
    EXPECT_EQ(banners->stage(), CollapsibleBannerManager::Stage::Collapsibles);
}

TEST_F(CollapsibleBanners, AReopenedAppCountsFromTheStoredGame) {
    StartBanners();
    banners->ShowBanner(true, true);  // game 1, not stored before the stage
    // The object goes but the preferences stay, as when the app is closed and opened again.
    engine::Destroy(banners->gameObject());
    app.Step();
    StartBanners();
    // Game 1 was never stored, so the new count begins at 0 and the next game is 1 again. Had it
    // been stored, the next one would be game 2 and collapsible.
    EXPECT_EQ(banners->currentGame(), 0);
    banners->ShowBanner(true, true);
    EXPECT_FALSE(Collapsible()) << "counted as game 1 again";
}

TEST_F(CollapsibleBanners, VisibleTimeAddsUpAcrossHidesAndEndsInANormalBanner) {
    StartBanners();
    banners->ShowBanner(true, true);
    banners->ShowBanner(true, true);  // collapsible
    ASSERT_TRUE(Collapsible());
    app.StepSeconds(10);
    banners->HideBanner();
    app.StepSeconds(60);  // hidden time does not count
    // False as the second argument continues the same game, so the collapsible banner returns with
    // the time already used.
    banners->ShowBanner(true, false);
    EXPECT_TRUE(Collapsible());
    // Visible time is now 10 + 19.5 = 29.5 seconds, just under the limit of 30. The extra second
    // below makes it 30.5 and the banner is replaced.
    app.StepSeconds(19.5);
    EXPECT_TRUE(Collapsible()) << "10 + 19 visible seconds";
    app.StepSeconds(1);
    EXPECT_EQ(manager->currentBanner(), BannerType::NORMAL);
    EXPECT_FALSE(banners->isCollapsibleBannerVisible());
    // Shown, hidden by the call, shown again, and finally replaced by a normal banner: the
    // replacement is reported as hidden although a banner is still on screen.
    EXPECT_EQ(visibility, (std::vector<bool>{true, false, true, false}));
}

TEST_F(CollapsibleBanners, DisabledPassesTheCallersFlagThroughWithoutEvents) {
    CollapsibleBannerConfiguration off;
    // With the schedule off there is no counting either: the very first game gets a collapsible
    // banner because the caller allows it.
    off.Enabled = 0;
    StartBanners(off);
    banners->ShowBanner(true, true);
    EXPECT_TRUE(Collapsible());
    banners->ShowBanner(false, true);
    EXPECT_FALSE(Collapsible());
    EXPECT_TRUE(visibility.empty());
}

// Zero and negative are treated differently: a Frequency of 0 is kept, while -3 becomes 1.
// Negative fields are replaced one by one and without a warning, but one field of the wrong type
// drops the whole document in favour of the defaults.
TEST_F(CollapsibleBanners, TheRemoteDocumentReplacesNegativesAndFallsBackWhenBroken) {
    struct Case {
        const char* document;
        CollapsibleBannerConfiguration expected;
        bool warns;
    } cases[] = {
        {R"({"Enabled":1,"StartingGame":3,"Frequency":0,"MaxSecondsInGame":20})",
         {1, 3, 0, 20},
         false},
        {R"({"Enabled":-1,"StartingGame":-2,"Frequency":-3,"MaxSecondsInGame":-4})",
         {1, 1, 1, 30},
         false},
        {R"({"StartingGame":"three"})", {}, true},
        {"", {}, true},
    };
    StartFirebase();
    StartBanners();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        backend->values["CollapsibleSettings"] = c.document;
        // Nines appear in no expected result, so a setter that did nothing on a broken document
        // would be noticed instead of passing with defaults left from before.
        banners->SetCollapsibleBannerCofiguration({9, 9, 9, 9});
        app.log().Clear();
        engine::GameObject::Create("Setter")
            ->AddComponent<RemoteCollapsableBannerConfigurationSetter>();
        // The setter does its work when it starts, which happens in these frames and not in
        // AddComponent.
        app.Step(2);
        const auto& got = banners->_collapsibleBannerConfig;
        EXPECT_EQ(got.Enabled, c.expected.Enabled);
        EXPECT_EQ(got.StartingGame, c.expected.StartingGame);
        EXPECT_EQ(got.Frequency, c.expected.Frequency);
        EXPECT_EQ(got.MaxSecondsInGame, c.expected.MaxSecondsInGame);
        EXPECT_EQ(app.log().Contains("CollapsibleBannerManager: Error retrieving json from "
                                     "RemoteConfig with key 'CollapsibleSettings'"),
                  c.warns);
    }
}

}  // namespace

namespace {

using namespace Quillomar;

// Adds a fake attribution service beside the fake analytics backend, so that one paid event can be
// followed to both receivers.
class RevenueSenders : public Monetization {
protected:
    RevenueSenders() {
        // Same ownership as with the backend: the platform slot owns the fake, and the raw pointer
        // is for the checks.
        attribution = new events_test::FakeAttribution;
        platform::Attribution::Set(std::unique_ptr<events_test::FakeAttribution>(attribution));
    }
    ~RevenueSenders() override { platform::Attribution::Set(nullptr); }

    // The ignore list goes to the analytics sender alone; the attribution sender has none.
    // Clearing the log at the end removes what the start itself logged, so index 0 later is the
    // paid event.
    void StartSenders(std::vector<std::string> ignored = {}) {
        StartFirebase();
        BuildAndStart();
        auto* go = engine::GameObject::Create("Senders");
        go->AddComponent<OnPaidAdFirebaseEventSender>()->ignoredPlatforms = std::move(ignored);
        go->AddComponent<OnPaidAdSingularEventSender>();
        app.Step();
        backend->logged.clear();
    }
    // Collects the names in the order sent, over all logged impressions. A test has to clear the
    // log between records or the two lists run together. Events without parameters are passed
    // over.
    std::vector<std::string> ImpressionParameters() const {
        std::vector<std::string> names;
        for (const auto& event : backend->logged)
            if (event.name == "ad_impression" && event.parameters)
                for (const auto& p : *event.parameters) names.push_back(p.name);
        return names;
    }

    events_test::FakeAttribution* attribution = nullptr;
};

// Leaves out the precision, the ad unit's name, the impression id and the placement, so that the
// missing fields can be checked.
AdRevenueData AdmobRecord() {
    AdRevenueData d;
    d.platform = "Admob";
    d.currency = "EUR";
    d.revenue = 0.0015;
    d.networkName = "Adapter";
    d.unitId = "unit";
    d.type = "BANNER";
    return d;
}

// Fills the fields by position, so the values have to follow the order in which AdRevenueData
// declares them. No field checked below is empty here.
AdRevenueData LevelPlayRecord() {
    return {"IronSource",   "USD",      0.01,   "BID",     "net",
            "interstitial", "instance", "name", "auction", "DefaultInterstitial"};
}

TEST_F(RevenueSenders, AnalyticsGetsThePresentFieldsInOrderAndAttributionTheSameRevenue) {
    StartSenders();
    // Raised directly on the manager, so no ad has to be loaded or shown.
    manager->OnPaidEvent.Invoke(AdmobRecord());
    EXPECT_EQ(ImpressionParameters(),
              (std::vector<std::string>{"ad_platform", "currency", "value", "ad_source",
                                        "ad_unit_id", "ad_type"}));
    backend->logged.clear();
    manager->OnPaidEvent.Invoke(LevelPlayRecord());
    EXPECT_EQ(ImpressionParameters(),
              (std::vector<std::string>{"ad_platform", "currency", "value", "ad_source",
                                        "ad_unit_id", "ad_unit_name", "ad_impression_id",
                                        "ad_placement_name", "ad_type", "ad_precision"}));
    // Index 2 is "value" in the order just checked. The revenue has to travel as a double, or
    // std::get would throw.
    const auto& value = (*backend->logged[0].parameters)[2].value;
    EXPECT_EQ(std::get<double>(value), 0.01);

    ASSERT_EQ(attribution->revenues.size(), 2u);
    const auto& r = attribution->revenues[1];
    EXPECT_EQ(r.adPlatform, "IronSource");
    EXPECT_EQ(r.currency, "USD");
    EXPECT_EQ(r.revenue, 0.01);
    EXPECT_EQ(r.placementName, "DefaultInterstitial");
    EXPECT_EQ(r.precision, "BID");
    // Attribution receives the record with an empty name, while analytics drops the parameter
    // altogether.
    EXPECT_TRUE(attribution->revenues[0].adUnitName.empty());
}

TEST_F(RevenueSenders, AnIgnoredPlatformStillReachesAttribution) {
    StartSenders({"IronSource"});
    manager->OnPaidEvent.Invoke(LevelPlayRecord());
    EXPECT_TRUE(ImpressionParameters().empty());
    EXPECT_EQ(attribution->revenues.size(), 1u);
}

TEST_F(RevenueSenders, DataSharingIsLimitedExactlyForAUserUnderTheRegulation) {
    // Each round has its own consent object, destroyed before the next is made, so the second
    // answer does not depend on the first.
    for (bool underGDPR : {false, true}) {
        auto* go = engine::GameObject::Create("Consent");
        go->AddComponent<ConsentManager>()->SetUserUnderGDPR(underGDPR);
        app.Step();
        go->AddComponent<SetSingularLimitDataSharing>()->SetFromConsent();
        engine::Destroy(go);
        app.Step();
    }
    EXPECT_EQ(attribution->dataSharingLimits, (std::vector<bool>{false, true}));
    // The limit is passed on in both rounds, but the tracking opt-in happens only once over the
    // two.
    EXPECT_EQ(attribution->trackingOptIns, 1);
}

}  // namespace

namespace {

using namespace Quillomar;

// A button for a format: usable once an ad of it is loaded, not while it shows; one for a format
// past the app-open one never becomes usable.
TEST_F(Monetization, AFormatButtonFollowsItsFormat) {
    BuildAndStart([](AdsManager& m) {
        AdsConfiguration config;
        config.TimeNoAds = 600;  // rewarded ads show in every phase
        m.SetAdsConfiguration(config);
    });
    auto make = [](AdFormat format) {
        auto* go = engine::GameObject::Create("Watch");
        // The Button is added first so that the ad component finds one on its object. The format
        // is set before the step that starts the component.
        go->AddComponent<engine::Button>();
        auto* button = go->AddComponent<ButtonAdFormat>();
        button->_adFormat = format;
        return button;
    };
    auto* rewarded = make(AdFormat::REWARDED);
    // Count is one past the last real format, so no ad can ever load for it.
    auto* none = make(AdFormat::Count);
    int loaded = 0, shown = 0;
    rewarded->onLoaded.Add([&] { ++loaded; });
    rewarded->onShown.Add([&] { ++shown; });
    EXPECT_FALSE(rewarded->button()->interactable()) << "before its start";
    app.Step();
    ASSERT_TRUE(manager->rewarded().loaded);
    EXPECT_TRUE(rewarded->button()->interactable()) << "already loaded at its start";
    // The ad was loaded before the button could listen, so the button has to raise its own event
    // at its start, and just once.
    EXPECT_EQ(loaded, 1);
    manager->ShowRewarded();
    app.Step(2);
    EXPECT_FALSE(rewarded->button()->interactable());
    EXPECT_EQ(shown, 1);
    network->Close(AdFormat::REWARDED);
    // Closing uses up the ad. The button becomes usable again only when the next one has loaded,
    // so this waits for up to five seconds.
    ASSERT_TRUE(app.StepUntil([&] { return rewarded->button()->interactable(); }, 5));
    EXPECT_FALSE(none->button()->interactable());
}

// The panel follows the collapsible banner while the adapter is enabled, even with its popup
// closed, and takes the current placement when the popup opens.
TEST_F(CollapsibleBanners, APopupPanelMovesOutOfTheBannersWay) {
    StartBanners();
    auto* canvas = engine::GameObject::Create("Popup");
    auto* popup = canvas->AddComponent<Popup>();
    auto* panel = engine::GameObject::Create("Panel", canvas->transform())
                      ->AddComponent<engine::RectTransform>();
    auto* normalOnly = engine::GameObject::Create("Normal", canvas->transform());
    auto* collapsedOnly = engine::GameObject::Create("Collapsed", canvas->transform());
    auto* adapter = canvas->AddComponent<CollapsibleBannerPopupAdapter>();
    adapter->popup = popup;
    adapter->panel = panel;
    // The four pairs are position, size, lower anchor and upper anchor, as the checks below read
    // them back. The two placements differ in each pair, so a value that is not applied shows up.
    adapter->normalPanelRect = {{0, 0}, {800, 600}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    adapter->collapsedPanelRect = {{0, 200}, {700, 400}, {0.5f, 1}, {0.5f, 1}};
    adapter->normalModeObjects = {normalOnly};
    adapter->collapsedModeObjects = {collapsedOnly};
    app.Step();

    // Game 1 gets a normal banner and game 2 a collapsible one, so two calls are needed to reach
    // the collapsed placement. The popup has not been opened yet.
    banners->ShowBanner(true, true);
    banners->ShowBanner(true, true);  // collapsible: visible
    EXPECT_EQ(panel->anchoredPosition(), engine::Vector2(0, 200));
    EXPECT_EQ(panel->anchorMin(), engine::Vector2(0.5f, 1));
    EXPECT_FALSE(normalOnly->activeSelf());
    EXPECT_TRUE(collapsedOnly->activeSelf());
    // Hiding raises the visibility event, and that alone brings back the normal placement and its
    // objects.
    banners->HideBanner();
    EXPECT_EQ(panel->sizeDelta(), engine::Vector2(800, 600));
    EXPECT_TRUE(normalOnly->activeSelf());

    // Forces the collapsed placement by hand while no banner is visible. Opening the popup then
    // has to ask for the real state and put the normal size back, instead of trusting the last
    // mode set.
    adapter->CollapsibleMode();
    popup->OnOpen.Invoke();
    EXPECT_EQ(panel->sizeDelta(), engine::Vector2(800, 600)) << "the banner is hidden";
}

}  // namespace
