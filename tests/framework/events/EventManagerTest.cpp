/*
 * Checks how events travel from senders in a scene through EventManager to two recording fakes,
 * one for the analytics backend and one for attribution. The fixture puts a FirebaseManager and an
 * EventManager on one object and steps the app until the backend is ready, so that events reach
 * the fakes at once instead of being held. The event tests then clear the recordings, trigger a
 * button, a device signal or a handler, and compare names and parameters on both sides. The last
 * test drives SingularManager against the attribution fake and the app's clock.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/events/ButtonTapEvent.h"
#include "framework/events/EventManager.h"
#include "framework/events/FirebaseManager.h"
#include "framework/events/NetworkDisconnectionEventSender.h"
#include "framework/events/OnANREventSender.h"
#include "framework/events/OnLowMemoryEventSender.h"
#include "framework/events/SingularManager.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;
using events_test::Texts;

namespace {

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = GameObject::Create("Services");
        firebase = go->AddComponent<FirebaseManager>();
        events = go->AddComponent<EventManager>();
        // The managers start on the first frame, the fake backend answers the dependency check on
        // the second and the fetch on the third. With fewer frames the assertion below would stop
        // the test.
        app.Step(3);
        ASSERT_TRUE(firebase->IsInitialized());
    }
    std::vector<std::string> Names(const std::vector<events_test::Logged>& list) {
        std::vector<std::string> names;
        for (const auto& e : list) names.push_back(e.name);
        return names;
    }
    std::vector<std::string> ToBackend() { return Names(services.backend->logged); }
    std::vector<std::string> ToAttribution() { return Names(services.attribution->events); }
    void ClearSent() {
        services.backend->logged.clear();
        services.attribution->events.clear();
    }

    // Members are built in this order and destroyed in reverse, so the fakes are installed once
    // the app exists and removed while it still does.
    testing_support::TestApp app;
    events_test::FakeServices services;
    FirebaseManager* firebase = nullptr;
    EventManager* events = nullptr;
};

TEST_F(EventsTest, SendReachesTheServicesThatAreSwitchedOn) {
    using Names = std::vector<std::string>;
    const Names all{"MoreGamesClick", "plain", "one"};
    // The case with both switches on has to stay last: its recordings are what the parameter
    // checks after the loop index into.
    const std::tuple<bool, bool, Names, Names> cases[] = {
        {false, true, {}, all},
        {true, false, all, {}},
        {true, true, all, all},
    };
    for (const auto& [toFirebase, toSingular, backend, attribution] : cases) {
        SCOPED_TRACE(testing::Message() << toFirebase << toSingular);
        ClearSent();
        events->sendFirebase = toFirebase;
        events->sendSingular = toSingular;
        // The values cover text, double and int64_t. 0.25 has an exact binary form, so it can be
        // compared for equality below.
        events->Send("MoreGamesClick", {{"From", "menu"}, {"value", 0.25}, {"count", int64_t(3)}});
        events->Send("plain");
        events->Send("one", "k", "v");
        EXPECT_EQ(ToBackend(), backend);
        EXPECT_EQ(ToAttribution(), attribution);
    }
    // Both services get the same parameters, kinds and order.
    for (const auto* sent : {&services.backend->logged[0], &services.attribution->events[0]}) {
        const auto& params = *sent->parameters;
        ASSERT_EQ(params.size(), 3u);
        EXPECT_EQ(params[0].name, "From");
        EXPECT_EQ(std::get<std::string>(params[0].value), "menu");
        EXPECT_EQ(std::get<double>(params[1].value), 0.25);
        EXPECT_EQ(std::get<int64_t>(params[2].value), 3);
    }
    // An event without parameters looks different on each side: the backend has a call that takes
    // no list, while attribution gets an empty one.
    EXPECT_FALSE(services.backend->logged[1].parameters.has_value());
    EXPECT_TRUE(services.attribution->events[1].parameters->empty());
    EXPECT_EQ(Texts(services.backend->logged[2]), std::vector<std::string>{"k=v"});
}

TEST_F(EventsTest, AButtonSendsItsSceneDataWithEveryTap) {
    auto* go = GameObject::Create("PlayButton");
    auto* button = go->AddComponent<engine::Button>();
    auto* tap = go->AddComponent<ButtonTapEvent>();
    // The component brings its parameter entries with it. Only the first value is filled in here,
    // so the second must go out with an empty text and not be dropped.
    tap->parameters[0].paramValue = "play";
    app.Step();
    ClearSent();
    button->Press();
    button->Press();
    ASSERT_EQ(ToBackend(), (std::vector<std::string>{"button_tap", "button_tap"}));
    // Reading the second tap shows that the first one left the parameters intact.
    EXPECT_EQ(Texts(services.backend->logged[1]),
              (std::vector<std::string>{"button_name=play", "button_screen_name="}));
    EXPECT_EQ(ToAttribution().size(), 2u);
}

TEST_F(EventsTest, LowMemoryIsReportedOncePerSenderInWholeGigabytes) {
    // 3979 MB is 3.89 GB; 2.5 and 3.5 round to the even neighbour.
    const std::pair<int, const char*> cases[] = {{3979, "4"}, {2560, "2"}, {3584, "4"}};
    auto& lowMemory = services.device->onLowMemory;
    for (auto [megabytes, gigabytes] : cases) {
        SCOPED_TRACE(megabytes);
        ClearSent();
        services.device->deviceFacts.memoryMB = megabytes;
        services.device->deviceFacts.model = "Sample Tab";
        // Each case needs a new sender, because one that has reported stays silent on later
        // signals, as the second Invoke shows.
        auto* go = GameObject::Create("LowMemory");
        go->AddComponent<OnLowMemoryEventSender>();
        app.Step();
        lowMemory.Invoke();
        lowMemory.Invoke();
        ASSERT_EQ(ToBackend(), std::vector<std::string>{"low_memory"});
        EXPECT_EQ(Texts(services.backend->logged[0]),
                  (std::vector<std::string>{std::string("memory=") + gigabytes, "model=Sample Tab",
                                            "action=none"}));
        EXPECT_EQ(ToAttribution(), std::vector<std::string>{"low_memory"});
        // The listener list is read only after another frame, which lets the destruction finish. A
        // subscription left behind would carry over into the next case.
        engine::Destroy(go);
        app.Step();
        EXPECT_TRUE(lowMemory.empty()) << "a destroyed sender stops listening";
    }
}

TEST_F(EventsTest, UnresponsiveEpisodesGoToBothServicesAndLostNetworkToAnalyticsOnly) {
    auto* go = GameObject::Create("Senders");
    auto* anr = go->AddComponent<OnANREventSender>();
    auto* network = go->AddComponent<NetworkDisconnectionEventSender>();
    app.Step();
    ClearSent();
    anr->OnANRDetected(3);
    network->OnConnectionLost();
    EXPECT_EQ(ToBackend(), (std::vector<std::string>{"ANR", "no_internet_connection"}));
    EXPECT_EQ(Texts(services.backend->logged[0]), std::vector<std::string>{"count=3"});
    EXPECT_FALSE(services.backend->logged[1].parameters.has_value());
    EXPECT_EQ(ToAttribution(), std::vector<std::string>{"ANR"});
    EXPECT_TRUE(app.log().Contains(
        "[NetworkDisconnectionEventSender] Event sent: 'no_internet_connection'"));
}

TEST_F(EventsTest, SingularManagerPassesOnceTheServiceIsUpAndRetriesWhenItIsNot) {
    services.device->deviceFacts.version = "2.3.1";
    auto* up = GameObject::Create("Singular")->AddComponent<SingularManager>();
    app.Step(2);
    EXPECT_TRUE(up->IsInitialized());
    EXPECT_EQ(services.attribution->global["version"], "2.3.1");

    services.attribution->initializes = false;
    // Zeroing the count makes it cover the second manager alone: its first attempt brings it to 1
    // and the retry to 2.
    services.attribution->starts = 0;
    auto* down = GameObject::Create("Singular")->AddComponent<SingularManager>();
    // At 9.5 seconds the manager still waits, and at 10.5 it has given up, so its limit lies
    // between the two. By 12.5 seconds the retry has called Start again.
    app.StepSeconds(9.5);
    EXPECT_EQ(down->initializationStatus(), InitializationStatus::PENDING);
    app.StepSeconds(1);
    EXPECT_EQ(down->initializationStatus(), InitializationStatus::FAIL);
    EXPECT_TRUE(app.log().Contains("[SingularManager.Initialize]: FAIL"));
    app.StepSeconds(2);
    EXPECT_EQ(services.attribution->starts, 2) << "the retry starts the service again";
    // Start has been counted already, so the flag alone makes the fake report itself ready, and
    // the manager must notice within 1.1 seconds.
    services.attribution->initializes = true;
    app.StepSeconds(1.1);
    EXPECT_TRUE(down->IsInitialized());
}

}  // namespace
