/*
 * Drives the scheduling of remotely configured popups from launch to quit, over fake outside
 * services. The fixture's launch builds the service object, waits until the document of popups and
 * conditions is handled, and lets a test step in just before that. Tests then make popups by name
 * and priority and raise game moments: finished games, closed ads, scene changes. Results are read
 * from the names of opened popups, from the events sent to the fake backend and from the log.
 * Counters live in the preferences, so a quit followed by another launch shows what carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "framework/ads/AdsManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/Fakes.h"
#include "framework/events/FirebaseManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/RemoteConfigPopupsManager.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;
using Moment = RemoteConfigPopup::GameMoment;
using Conditions = RemoteConfigPopup::Conditions;

namespace {

// After the leading string the numbers are session count, session step, minutes, games played and
// games step. A negative value leaves a field unchecked, while 0 is a real value to meet. Minutes
// are a lower bound, but counts must match exactly unless a positive step repeats them. In the
// "all together" row, 2 sessions match, 12 minutes exceed 10, and 8 games are 3 plus one step of
// 5; the last row fails on its sessions alone, 1 being below 2.
TEST(RemoteConfigConditions, EachFieldIsCheckedFromZeroOnAndStepsRepeat) {
    struct Case {
        Conditions c;
        int sessions;
        float minutes;
        int games;
        bool holds;
    };
    const Case cases[] = {
        {{"x", -1, -1, -1, -1, -1}, 0, 0, 0, true},  // nothing checked
        {{"x", 3, -1, -1, -1, -1}, 3, 0, 0, true},   // equal
        {{"x", 3, -1, -1, -1, -1}, 2, 0, 0, false},  // below
        {{"x", 3, -1, -1, -1, -1}, 4, 0, 0, false},  // without a step only at the count
        {{"x", 3, 0, -1, -1, -1}, 4, 0, 0, false},   // a step of 0 is no step
        {{"x", 3, 2, -1, -1, -1}, 5, 0, 0, true},    // 3, 5, 7 ...
        {{"x", 3, 2, -1, -1, -1}, 6, 0, 0, false},
        {{"x", 0, 1, -1, -1, -1}, 9, 0, 0, true},  // every session
        {{"x", -1, -1, 10, -1, -1}, 0, 10, 0, true},
        {{"x", -1, -1, 10, -1, -1}, 0, 9.9f, 0, false},
        {{"x", -1, -1, 0, -1, -1}, 0, 0, 0, true},
        {{"x", -1, -1, -1, 2, -1}, 0, 0, 2, true},
        {{"x", -1, -1, -1, 2, -1}, 0, 0, 1, false},
        {{"x", -1, -1, -1, 2, -1}, 0, 0, 3, false},
        {{"x", -1, -1, -1, 2, 3}, 0, 0, 8, true},  // 2, 5, 8 ...
        {{"x", -1, -1, -1, 2, 3}, 0, 0, 7, false},
        {{"x", 2, 1, 10, 3, 5}, 2, 12, 8, true},  // all together
        {{"x", 2, 1, 10, 3, 5}, 1, 12, 8, false},
    };
    for (const Case& k : cases) {
        const Conditions& c = k.c;
        EXPECT_EQ(RemoteConfigPopupsManager::ConditionsHold(c, k.sessions, k.minutes, k.games),
                  k.holds)
            << "sessions " << c.session_count << "/" << c.session_step << " minutes "
            << c.time_minutes << " games " << c.games_played << "/" << c.games_step << " at "
            << k.sessions << ", " << k.minutes << ", " << k.games;
    }
}

// The services a remote popup needs, as the app puts them together, over fake outside services.
class RemotePopups : public ::testing::Test {
protected:
    void SetUp() override { services.backend->values["popups"] = kDocument; }

    // A launch: the services come up and the document is handled; `meanwhile` runs before it is.
    void Launch(bool enqueue = false, const std::function<void()>& meanwhile = {}) {
        // Components are added while the object is inactive, so the fields set below are in place
        // before any of them wakes.
        services_ = GameObject::Create("Services");
        services_->SetActive(false);
        services_->AddComponent<EventManager>();
        services_->AddComponent<FirebaseManager>();
        stack = services_->AddComponent<PopupManager>();
        stack->popupBackgroundCanvas = services_->AddComponent<engine::Canvas>();
        manager = services_->AddComponent<RemoteConfigPopupsManager>();
        manager->appStartTargetScene = engine::SceneManager::GetActiveScene()->name();
        manager->enqueuePopups = enqueue;
        services_->SetActive(true);
        // Runs when the components are awake but the document is not yet handled. It is also the
        // place to override the fields set above, since anything set before Launch() would have no
        // manager to go to.
        if (meanwhile) meanwhile();
        ASSERT_TRUE(app.StepUntil([&] { return manager->isPopUpInfoReady(); }, 2));
    }
    void Quit() {
        // The quit is sent while the manager still exists, as that is its chance to store its
        // counters for the next launch.
        engine::Engine::Get().SendApplicationQuit();
        engine::Destroy(services_);
        for (auto* p : popups) engine::Destroy(p->gameObject());
        // These are plain pointers to objects just destroyed, so they must not be kept. `opened`
        // and the backend's log are left alone and go on growing over launches.
        popups.clear();
        app.Step();
    }
    // Makes a popup that is configured while inactive, so it wakes with its name and priority set.
    // The result is owned by its game object; the pointer is also remembered, in order of making,
    // for Quit().
    RemoteConfigPopup* Make(const std::string& name, int priority) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        auto* popup = go->AddComponent<Popup>();
        popup->_canvas = go->AddComponent<engine::Canvas>();
        // Opened while another shows, it waits its turn by the same priority.
        popup->_enqueuePriority = priority;
        popup->OnOpen.Add([this, name] { opened.push_back(name); });
        auto* rcp = go->AddComponent<RemoteConfigPopup>();
        rcp->popup = popup;
        rcp->popupName = name;
        rcp->priority = priority;
        go->SetActive(true);
        popups.push_back(rcp);
        return rcp;
    }
    // "name moment" of every "remote_popup_shown" sent.
    std::vector<std::string> Shown() {
        // Reads the whole log since the test began. The parameter order is part of the check: the
        // id comes first and the moment second, both as strings.
        std::vector<std::string> out;
        for (const auto& e : services.backend->logged) {
            if (e.name != "remote_popup_shown") continue;
            const auto& p = *e.parameters;
            EXPECT_EQ(p.at(0).name, "id");
            EXPECT_EQ(p.at(1).name, "moment");
            out.push_back(std::get<std::string>(p.at(0).value) + " " +
                          std::get<std::string>(p.at(1).value));
        }
        return out;
    }
    // Needs a popup to be open; a caller that may have none asks Top() first.
    void CloseTop() { stack->Top()->Close(); }

    // "low" has no counts, so it is due at any finished game, and "high" only when the total is
    // exactly 1. "middle" needs just one of its alternatives: the unknown moment must be skipped
    // without spoiling the others, and the last, from 0 in steps of 1, holds at any total. The
    // unknown key at the end must do no harm either.
    static constexpr const char* kDocument = R"({"popups": [
        {"name": "low", "anyConditions": [{"game_moment": "game_finish"}]},
        {"name": "high", "anyConditions": [{"game_moment": "game_finish", "games_played": 1}]},
        {"name": "middle", "anyConditions": [{"game_moment": "bad_moment"},
                                             {"game_moment": "game_finish", "games_played": 5},
                                             {"game_moment": "game_finish", "games_step": 1,
                                              "games_played": 0}]},
        {"name": "welcome", "anyConditions": [{"game_moment": "start_app", "session_count": 1}]},
        {"name": "after", "anyConditions": [{"game_moment": "after_ad"}]},
        {"name": "back", "anyConditions": [{"game_moment": "back_to_menu"}]}
    ], "unknown": 1})";

    // Declared first and so destroyed last: the fake services and the lists go while the app still
    // exists.
    testing_support::TestApp app;
    events_test::FakeServices services;
    GameObject* services_ = nullptr;
    PopupManager* stack = nullptr;
    RemoteConfigPopupsManager* manager = nullptr;
    std::vector<RemoteConfigPopup*> popups;
    std::vector<std::string> opened;
};

TEST_F(RemotePopups, DuePopupsOpenHighestPriorityFirstThroughTheStack) {
    Launch(true);
    Make("low", 1);
    Make("high", 7);
    Make("middle", 3);
    app.Step();
    EXPECT_TRUE(app.log().Contains(
        "[RemoteConfigPopUp] ERROR: 'game_moment' not properly set. Read value: bad_moment"));
    // The argument is added to the total of games, here making it 1, and the result is the number
    // of popups due. "high" holds at exactly 1, "middle" through its step and "low" without a
    // count, which gives 3.
    EXPECT_EQ(manager->GameFinished(1), 3);
    EXPECT_EQ(opened, std::vector<std::string>{"high"});
    // One of the three is open, so two wait; each close below lets the next one in.
    EXPECT_EQ(stack->enqueuedPopupCount(), 2);
    CloseTop();
    CloseTop();
    CloseTop();
    EXPECT_EQ(opened, (std::vector<std::string>{"high", "middle", "low"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"high game_finish", "middle game_finish",
                                                 "low game_finish"}));

    // The total is now 2, so "high" drops out and two are due. "middle" opens and "low" waits.
    EXPECT_EQ(manager->GameFinished(1), 2) << "high holds at exactly one game";
    // Adding 0 games raises the moment again with the total still at 2. The conditions of both
    // popups hold as before, so only their being open or waiting keeps the result at 0.
    EXPECT_EQ(manager->GameFinished(0), 0) << "open and waiting popups are not due again";
}

TEST_F(RemotePopups, WithoutEnqueuingOnlyTheHighestDuePopupOpens) {
    Launch(false);
    Make("low", 1);
    Make("high", 7);
    Make("middle", 3);
    app.Step();
    // The result still counts all three due popups, although just one opens. Closing it brings up
    // no other, because the rest were not put in the queue.
    EXPECT_EQ(manager->GameFinished(1), 3);
    CloseTop();
    EXPECT_EQ(opened, std::vector<std::string>{"high"});
    EXPECT_EQ(stack->enqueuedPopupCount(), 0);
}

TEST_F(RemotePopups, PopupsThatWokeBeforeTheDocumentJoinInOrderAndEqualPrioritiesCountOnce) {
    Launch(true, [&] {
        ASSERT_FALSE(manager->isPopUpInfoReady());
        Make("low", 3);
        Make("middle", 3);
        EXPECT_FALSE(manager->IsPopupRegistered("low")) << "registered once the document is read";
    });
    EXPECT_TRUE(manager->IsPopupRegistered("middle"));
    // At a total of 1 both popups hold, and both have priority 3. The priority is what takes a
    // place, so the count is 1 and not 2.
    EXPECT_EQ(manager->GameFinished(1), 1) << "two due popups of one priority take one place";
    EXPECT_EQ(opened, std::vector<std::string>{"low"}) << "the first registered";
    EXPECT_EQ(stack->enqueuedPopupCount(), 0) << "the other is not remembered";

    CloseTop();
    // The first entry is "low", as it was made first. It is erased from the list too, or the
    // pointer would outlast its object.
    engine::Destroy(popups[0]->gameObject());
    popups.erase(popups.begin());
    app.Step();
    EXPECT_FALSE(manager->IsPopupRegistered("low")) << "a destroyed popup leaves the schedule";
    // With "low" gone, the place of priority 3 is free for "middle", whose step of 1 also holds at
    // the new total of 2.
    EXPECT_EQ(manager->GameFinished(1), 1);
    EXPECT_EQ(opened.back(), "middle");
}

TEST_F(RemotePopups, ADuplicateNameIsRefusedAndTheFirstKeepsItsPlace) {
    Launch();
    auto* first = Make("low", 1);
    auto* second = Make("low", 2);
    app.Step();
    EXPECT_TRUE(app.log().Contains(
        "[RemoteConfigPopUpsManager] Trying to add duplicate popups. Name: low"));
    // The second popup has the higher priority, yet it is refused: the name decides, and the order
    // of arrival beats priority.
    EXPECT_TRUE(manager->IsAdded(first));
    EXPECT_FALSE(manager->IsAdded(second));
    EXPECT_EQ(manager->ScheduleOf("low")->rcp.get(), first);
    manager->GameFinished(1);
    EXPECT_TRUE(first->popup->isOpen());
    EXPECT_FALSE(second->popup->isOpen());
}

TEST_F(RemotePopups, AForcedOpenReportsNoMomentAndUnknownOrOpenPopupsAreRefused) {
    Launch();
    Make("high", 7);
    Make("absent", 1);  // not in the document, yet registered
    app.Step();
    EXPECT_TRUE(
        app.log().Contains("[RemoteConfigPopUpsManager] PopUp with name absent not found in JSON"));
    // The first call opens the popup although the document has no entry for it. The second meets
    // it already open and the third finds no such name, so a single "absent none" is reported
    // below.
    manager->ForceOpenPopupWithId("absent");
    manager->ForceOpenPopupWithId("absent");
    manager->ForceOpenPopupWithId("nobody");
    EXPECT_TRUE(
        app.log().Contains("[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with "
                           "id 'absent' is already open."));
    EXPECT_TRUE(app.log().Contains(
        "[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with id 'nobody' not found."));
    CloseTop();
    manager->GameFinished(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"absent none", "high game_finish"}));
}

TEST_F(RemotePopups, BrokenOrMissingRemoteDocumentsFallBackToThePackagedOne) {
    // The last two values fail in different ways: one is cut off in the middle, the other is
    // well-formed JSON with a number where a name belongs.
    for (const char* remote : {"", "{\"popups\": [", R"({"popups": [{"name": 5}]})"}) {
        SCOPED_TRACE(remote);
        services.backend->values["popups"] = remote;
        // Each pass looks for the same messages, so those of the pass before must go first.
        app.log().Clear();
        Launch();
        EXPECT_TRUE(app.log().Contains(
            "[RemoteConfigPopUpsManager] popups couldn't be loaded. Loading DEFAULT json."));
        // The read error is expected only when there was some text to read; the fallback message
        // is expected in all the passes.
        EXPECT_EQ(app.log().Contains("[RemoteConfigPopUpsManager] ERROR: JSON can't be read."),
                  *remote != '\0');
        EXPECT_TRUE(manager->IsPopupInJson("rate_us")) << "the packaged schedule";
        Quit();
    }
}

TEST_F(RemotePopups, WithoutAPackagedDocumentNothingIsScheduledButTheGameGoesOn) {
    services.backend->values["popups"] = "";
    // Built by hand because Launch() insists on the document becoming ready, which is just what
    // must not happen here.
    auto* go = GameObject::Create("Services");
    go->SetActive(false);
    go->AddComponent<FirebaseManager>();
    manager = go->AddComponent<RemoteConfigPopupsManager>();
    manager->_defaultJsonResourceName_android = "PopUp_Conditions_MISSING";
    bool handled = false;
    // The event is raised even when no document could be loaded, so it tells that handling has
    // finished, and isPopUpInfoReady() tells whether it succeeded. Anyone waiting for the event
    // must still ask.
    manager->OnPopupInfoReady.Add([&] { handled = true; });
    go->SetActive(true);
    ASSERT_TRUE(app.StepUntil([&] { return handled; }, 2));
    EXPECT_TRUE(app.log().Contains(
        "[RemoteConfigPopUpsManager] ERROR: PopUp_Conditions_MISSING not found."));
    EXPECT_FALSE(manager->isPopUpInfoReady());
    EXPECT_FALSE(manager->IsPopupInJson("rate_us"));
}

TEST_F(RemotePopups, CountersCarryOverLaunchesAndALaunchThatCountsNoSessionKeepsThem) {
    Launch();
    EXPECT_EQ(manager->sessionCount(), 1);
    manager->GameFinished(2);
    // The first 90 seconds of use; the offline launch adds 30, and the third launch must read back
    // their sum, 120.
    app.StepSeconds(90);
    Quit();

    services.backend->dependency = platform::DependencyStatus::UnavailableOther;
    auto* go = GameObject::Create("Offline");
    go->AddComponent<FirebaseManager>();
    auto* offline = go->AddComponent<RemoteConfigPopupsManager>();
    app.StepSeconds(30);
    EXPECT_FALSE(offline->isPopUpInfoReady()) << "remote values never arrived";
    engine::Engine::Get().SendApplicationQuit();
    engine::Destroy(go);
    app.Step();
    // The offline launch stored its time but counted no session. It must leave the 1 from the
    // first launch as it was, not write a 0 over it.
    EXPECT_EQ(engine::Prefs::GetInt(RemoteConfigPopupsManager::PP_sessionCount), 1);

    services.backend->dependency = platform::DependencyStatus::Available;
    Launch();
    // Two sessions after three launches, since the one in the middle was not counted.
    EXPECT_EQ(manager->sessionCount(), 2);
    EXPECT_EQ(manager->gamesPlayedCount(), 2);
    EXPECT_NEAR(manager->sessionTotalSeconds(), 120, 2) << "both earlier launches' use";
}

TEST_F(RemotePopups, FocusLossesAddEachStretchOfUseOnce) {
    Launch();
    app.StepSeconds(60);
    engine::Engine::Get().SendApplicationFocus(false);
    // This stretch must not count: the total below is 60 + 60 = 120 seconds, not 720.
    app.StepSeconds(600);  // away from the app
    engine::Engine::Get().SendApplicationFocus(true);
    app.StepSeconds(60);
    engine::Engine::Get().SendApplicationFocus(false);
    // Follows a focus loss with no use in between. The last 60 seconds were added by then, and
    // adding them again on quitting would give 180.
    engine::Engine::Get().SendApplicationQuit();
    EXPECT_NEAR(engine::Prefs::GetFloat(RemoteConfigPopupsManager::PP_sessionTotalSeconds), 120, 2);
    EXPECT_NEAR(manager->sessionTotalMinutes(), 2, 0.05);
}

TEST_F(RemotePopups, InterstitialClosesRaiseAfterAdAndNoAdRunsTheCallbackAtOnce) {
    // Made before Launch(), so the ads manager already exists when the popups manager wakes.
    auto* ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
    Launch();
    Make("after", 1);
    app.Step();
    bool called = false;
    // No popup in the document is meant for the moment before an interstitial, so 0 are due and
    // the callback must run within this call, with no step needed.
    EXPECT_EQ(manager->BeforeInterstitial([&] { called = true; }), 0);
    EXPECT_TRUE(called) << "no interstitial is due";
    // Closing the ad is itself a moment, and "after" is the popup scheduled for it.
    ads->interstitial().OnClosed.Invoke();
    EXPECT_EQ(Shown(), std::vector<std::string>{"after after_ad"});
}

// Entering the menu raises back_to_menu unless the scene left is an ignored one; the first entry
// to the start scene counts the session instead, even when that scene is the menu.
TEST_F(RemotePopups, EnteringTheMenuRaisesBackToMenuButNotFromIgnoredScenesOrAtTheStart) {
    // Set through `meanwhile` because Launch() itself fills in the start scene with the active
    // one, and would overwrite an earlier value.
    Launch(false, [&] {
        manager->appStartTargetScene = manager->menuSceneName = "Menu";
        manager->ignoredSceneNames = {"Store"};
    });
    Make("welcome", 1);
    Make("back", 2);
    app.Step();
    engine::Scene menu("Menu", 1), game("Game", 2), store("Store", 3), loading("Loading", 4);
    auto change = [&](engine::Scene& from, engine::Scene& to) {
        // Only the change event is raised, with scenes made up for the test; nothing is loaded. A
        // popup that opens is closed at once so that it cannot block the next one.
        engine::SceneManager::activeSceneChanged.Invoke(&from, &to);
        if (stack->Top()) CloseTop();
    };
    // Traced through: this first entry counts the session and raises start_app, which shows
    // "welcome" at session 1. Returning from "Store" raises nothing, as that scene is ignored.
    // Only the last entry, from "Loading", raises back_to_menu, so "back" appears once.
    change(loading, menu);  // the launch reaches the menu
    change(menu, store);
    change(store, menu);
    change(menu, game);
    change(game, loading);
    change(loading, menu);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"welcome start_app", "back back_to_menu"}));
    EXPECT_EQ(manager->sessionCount(), 1);
}

// With the app's spacing a child meets one break between two treatments, a popup or an ad, and
// no popup in the half minute after an ad.
TEST_F(RemotePopups, InterruptionsAreSpacedWhenTheAppAsks) {
    auto* ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
    Launch(false, [&] {
        manager->menuSceneName = "Menu";
        manager->quietSecondsAfterAd = 30;
        manager->oneInterruptionBetweenGames = true;
    });
    Make("low", 1);
    Make("after", 2);
    app.Step();
    engine::Scene menu("Menu", 1), game("Game", 2);
    // Going from the menu into a game starts a new stretch, in which one interruption is allowed
    // again.
    auto play = [&] { engine::SceneManager::activeSceneChanged.Invoke(&menu, &game); };

    EXPECT_EQ(manager->GameFinished(1), 1);
    CloseTop();
    EXPECT_EQ(manager->GameFinished(1), 0) << "this stretch had its break";
    play();
    // "after" is due at this moment, yet it must not open right behind the ad, as its absence from
    // the list at the end shows.
    ads->interstitial().OnClosed.Invoke();  // the ad is the next stretch's break
    EXPECT_EQ(manager->GameFinished(1), 0);
    play();
    // The new stretch has had no break yet, so here it is the 30 quiet seconds that refuse the
    // popup.
    EXPECT_EQ(manager->GameFinished(1), 0) << "an ad closed moments ago";
    app.StepSeconds(31);
    // 31 seconds are past the 30 asked for. This is still the same stretch, so the refused call
    // above did not use up its break.
    EXPECT_EQ(manager->GameFinished(1), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"low game_finish", "low game_finish"}));
}

// Counters read back at the top of int stay there instead of wrapping round to negative.
TEST_F(RemotePopups, CountersAtTheTopOfIntSaturate) {
    // Launching adds a session and the finished game adds one to the games, so both counters are
    // pushed one past the largest int, where plain signed addition would be undefined.
    constexpr int kTop = std::numeric_limits<int>::max();
    engine::Prefs::SetInt(RemoteConfigPopupsManager::PP_sessionCount, kTop);
    engine::Prefs::SetInt(RemoteConfigPopupsManager::PP_gamesPlayedCount, kTop);
    Launch();
    manager->GameFinished(1);
    EXPECT_EQ(manager->sessionCount(), kTop);
    EXPECT_EQ(manager->gamesPlayedCount(), kTop);
}

}  // namespace
