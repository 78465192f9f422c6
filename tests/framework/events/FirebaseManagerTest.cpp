/*
 * Drives FirebaseManager through its start: a dependency check, then a remote configuration fetch,
 * then a pass, or a fail followed by a retry. The fake backend answers each request on the next
 * frame, so the tests count frames to look at the manager between two steps. They check that
 * events are held during a check and sent in order after it, that ad consents wait for the check,
 * and that the pause before a retry grows up to a limit. One test swaps the fake for the desktop
 * backend and reads the events back from its file.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/events/FirebaseManager.h"
#include "platform/desktop/DesktopRemoteConfigAnalytics.h"
#include "support/JsonLines.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;
using platform::FetchFailureReason;
using platform::LastFetchStatus;

namespace {

// Reads a remote value the way every reader does: at once after the pass, else on the pass.
class Reader : public engine::Component {
public:
    // Has to be set before the reader's first frame, since Start may already read with it.
    // MakeReader sets it right after creating the component.
    std::string key;
    std::string value;
    int reads = 0;

protected:
    void Start() override {
        auto* firebase = FirebaseManager::Instance();
        if (firebase->IsInitialized())
            Read();
        else
            firebase->OnInitializationPass.Add(this, &Reader::OnPass);
    }

private:
    void OnPass() {
        // Unsubscribes first, so a later pass cannot cause a second read. This happens while the
        // event is being raised, so the event has to allow a handler to remove itself.
        FirebaseManager::Instance()->OnInitializationPass.Remove(this, &Reader::OnPass);
        Read();
    }
    void Read() {
        value = FirebaseManager::Instance()->GetValue(key);
        ++reads;
    }
};

// The fixture takes no step of its own, so a test can act on a manager that has not had its first
// frame.
class FirebaseManagerTest : public ::testing::Test {
protected:
    FirebaseManager* MakeManager() {
        return GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    }
    Reader* MakeReader(const std::string& key) {
        auto* reader = GameObject::Create("Reader")->AddComponent<Reader>();
        reader->key = key;
        return reader;
    }
    std::vector<std::string> LoggedNames() {
        std::vector<std::string> names;
        for (const auto& e : services.backend->logged) names.push_back(e.name);
        return names;
    }
    testing_support::TestApp app;
    events_test::FakeServices services;
};

TEST_F(FirebaseManagerTest, EventsLoggedDuringTheCheckAreSentInOrderAfterIt) {
    FirebaseManager* manager = MakeManager();
    // Logged before the manager's first frame, when no check has been requested yet; the event
    // must be kept all the same.
    manager->LogEvent("created", "k", "v");
    app.Step();  // starts: the check is under way
    ASSERT_EQ(services.backend->checks, 1);
    manager->LogEvent("plain");
    manager->LogEvent("kinds", {{"f", 1.5}, {"i", int64_t(2)}});
    EXPECT_TRUE(services.backend->logged.empty());
    EXPECT_EQ(manager->eventList.size(), 3u);

    app.Step();  // the check answers
    EXPECT_EQ(LoggedNames(), (std::vector<std::string>{"created", "plain", "kinds"}));
    const auto& logged = services.backend->logged;
    EXPECT_EQ(events_test::Texts(logged[0]), std::vector<std::string>{"k=v"});
    EXPECT_FALSE(logged[1].parameters.has_value()) << "an event without parameters stays so";
    EXPECT_EQ(std::get<double>((*logged[2].parameters)[0].value), 1.5);
    EXPECT_EQ(std::get<int64_t>((*logged[2].parameters)[1].value), 2);
    EXPECT_TRUE(manager->eventList.empty());
    EXPECT_EQ(services.backend->consents,
              (std::vector<std::string>{"AnalyticsStorage granted", "AdStorage denied",
                                        "AdUserData denied", "AdPersonalization denied"}))
        << "nothing of the ads is granted before the consent flow has answered";
    ASSERT_TRUE(manager->app.has_value());
    EXPECT_EQ(manager->app->appId, "test.app");
    EXPECT_TRUE(app.log().Contains("[Quillomar.FirebaseManager] Initializing Remote Config..."));

    // Once the check has answered, events go straight through, even though the fetch is still open
    // and the manager has not passed.
    manager->LogEvent("later");
    EXPECT_EQ(LoggedNames().back(), "later");
    app.Step();  // the fetch answers
    EXPECT_TRUE(manager->IsInitialized());
}

// The ad consents follow the consent flow's outcome; an app directed at children never grants
// personalisation. Told before the check answers, they wait for it.
TEST_F(FirebaseManagerTest, AdConsentsFollowTheConsentOutcomeAndNeverPersonaliseForChildren) {
    struct Case {
        bool adsAllowed, childDirected;
        // storage is the answer expected for both AdStorage and AdUserData. Only personalization
        // depends on childDirected as well.
        const char *storage, *personalization;
    };
    for (Case c :
         {Case{true, true, "granted", "denied"}, Case{false, true, "denied", "denied"},
          Case{true, false, "granted", "granted"}, Case{false, false, "denied", "denied"}}) {
        SCOPED_TRACE(testing::Message() << c.adsAllowed << c.childDirected);
        for (bool beforeCheck : {true, false}) {
            services.backend->consents.clear();
            FirebaseManager* manager = MakeManager();
            if (beforeCheck) manager->SetAdConsent(c.adsAllowed, c.childDirected);
            // The first frame requests the check and the second brings its answer, so the first
            // round of consents is out after this.
            app.Step(2);
            if (!beforeCheck) manager->SetAdConsent(c.adsAllowed, c.childDirected);
            auto& consents = services.backend->consents;
            // Ends the test if fewer than three were recorded, because end() - 3 would then point
            // before the beginning.
            ASSERT_GE(consents.size(), 3u);
            std::vector<std::string> last(consents.end() - 3, consents.end());
            EXPECT_EQ(last, (std::vector<std::string>{
                                std::string("AdStorage ") + c.storage,
                                std::string("AdUserData ") + c.storage,
                                std::string("AdPersonalization ") + c.personalization}));
            // Told before the check, the outcome is part of the first round: AnalyticsStorage and
            // three ad consents make 4. Told after it, the first round has gone out with its
            // defaults and the call adds three more, 4 + 3 = 7.
            EXPECT_EQ(consents.size(), beforeCheck ? 4u : 7u);
            // The next round creates its own manager, and the class is reached through a single
            // Instance(), so this one gets a frame to disappear first.
            engine::Destroy(manager->gameObject());
            app.Step();
        }
    }
}

TEST_F(FirebaseManagerTest, AnUnusableSdkFailsAfterSendingTheHeldEventsAndHoldsThemAgainOnRetry) {
    services.backend->dependency = platform::DependencyStatus::UnavailableUpdating;
    FirebaseManager* manager = MakeManager();
    manager->LogEvent("first");
    app.Step(2);
    EXPECT_EQ(LoggedNames(), std::vector<std::string>{"first"});
    EXPECT_EQ(manager->initializationStatus(), InitializationStatus::FAIL);
    EXPECT_TRUE(
        app.log().Contains("Could not resolve all Firebase dependencies: UnavailableUpdating"));
    // A failed check ends the attempt before the fetch is requested.
    EXPECT_EQ(services.backend->fetches, 0);

    // Stops on the frame that requests the second check. Its answer comes one frame later, which
    // leaves a gap to log an event while the check is running.
    ASSERT_TRUE(app.StepUntil([&] { return services.backend->checks == 2; }, 3));
    manager->LogEvent("during_retry");
    EXPECT_EQ(services.backend->logged.size(), 1u) << "held while the retried check runs";
    app.Step();
    EXPECT_EQ(LoggedNames().back(), "during_retry");
}

TEST_F(FirebaseManagerTest, FailedFetchesRetryOnTheBackOffAndWaitingReadersGetThePass) {
    using Info = platform::RemoteConfigInfo;
    auto& outcomes = services.backend->fetchOutcomes;
    // Seven unsuccessful outcomes, three here and four from the loop, match the seven delays
    // below. The eighth fetch finds the queue empty and so succeeds. Pending counts as a failure
    // too.
    outcomes = {Info{LastFetchStatus::Failure, FetchFailureReason::Error},
                Info{LastFetchStatus::Failure, FetchFailureReason::Throttled},
                Info{LastFetchStatus::Pending, FetchFailureReason::Invalid}};
    for (int i = 0; i < 4; ++i)
        outcomes.push_back({LastFetchStatus::Failure, FetchFailureReason::Error});
    services.backend->values["popups"] = R"({"popups":[]})";

    FirebaseManager* manager = MakeManager();
    int failures = 0;
    double failedAt = 0;
    // The time is noted inside the handler, so the delay is measured from the failure itself and
    // not from when the test notices it.
    manager->OnInitializationFail.Add([&] {
        ++failures;
        failedAt = engine::Time::realtimeAsDouble();
    });
    Reader* early = MakeReader("popups");

    // The delay doubles from 2 seconds and stops at 64, so the seventh is 64 again and not 128.
    const float delays[] = {2, 4, 8, 16, 32, 64, 64};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(app.StepUntil([&] { return failures == k + 1; }, 1));
        EXPECT_TRUE(app.log().Contains(
            engine::Format("[FirebaseManager.Initialize]: RETRY after {0} seconds", delays[k])));
        int checks = services.backend->checks;
        // Steps to 0.05 seconds before the retry is due, allowing for time already spent. After a
        // failure at 1.0 with a delay of 2, that is 2.95; the 0.1 seconds stepped below then cross
        // 3.0, so the retry must fall inside that narrow window.
        app.StepSeconds(failedAt + delays[k] - 0.05 - engine::Time::realtimeAsDouble());
        EXPECT_EQ(services.backend->checks, checks) << "retried too early";
        EXPECT_EQ(early->reads, 0);
        app.StepSeconds(0.1);
        EXPECT_EQ(services.backend->checks, checks + 1) << "no retry after " << delays[k];
    }
    auto errors = app.log().texts(engine::LogLevel::Error);
    auto logged = [&](const std::string& line) {
        return std::count(errors.begin(), errors.end(), line);
    };
    // Error is the reason of the first outcome and of the four added by the loop, which makes 5.
    // The Pending line carries no reason.
    EXPECT_EQ(logged("RemoteConfig status: Failure\nFailure Reason:Error"), 5);
    EXPECT_EQ(logged("RemoteConfig status: Failure\nFailure Reason:Throttled"), 1);
    EXPECT_EQ(logged("RemoteConfig status: Pending"), 1);

    ASSERT_TRUE(app.StepUntil([&] { return manager->IsInitialized(); }, 1));
    EXPECT_EQ(early->reads, 1);
    EXPECT_EQ(early->value, R"({"popups":[]})");

    // IsInitialized() is already true when this reader starts, so it takes the direct branch and
    // never subscribes.
    Reader* late = MakeReader("popups");
    app.Step();
    EXPECT_EQ(late->reads, 1) << "a reader after the pass reads at once";
    EXPECT_TRUE(manager->OnInitializationPass.empty()) << "and does not wait for another pass";
}

// The manager on the desktop backend and the packaged configuration, as the app runs it.
TEST_F(FirebaseManagerTest, PassesOnThePackagedConfigurationAndLogsToTheEventFile) {
    // Takes the place of the fake, so services.backend must not be used in this test. The fixture
    // still puts the default back at the end.
    platform::RemoteConfigAnalytics::Set(std::make_unique<platform::DesktopRemoteConfigAnalytics>(
        platform::DesktopRemoteConfigAnalytics::Options{"", app.dataDir()}));
    FirebaseManager* manager = MakeManager();
    manager->LogEvent("one", "n", "1");
    manager->LogEvent("two");
    bool passed = false;
    manager->OnInitializationPass.Add([&] { passed = true; });
    ASSERT_TRUE(testing_support::AwaitRealTime(app, passed));
    // Malformed or empty text makes parse throw, which fails the test as well.
    EXPECT_TRUE(nlohmann::json::parse(manager->GetValue("AdSettings")).is_object());
    auto lines = testing_support::ReadJsonLines(
        app.dataDir() / platform::DesktopRemoteConfigAnalytics::kEventsFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "one");
    EXPECT_EQ(lines[1]["name"], "two");
}

}  // namespace
