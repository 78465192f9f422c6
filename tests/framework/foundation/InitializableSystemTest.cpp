/*
 * Drives the start-up systems with a fake answered by hand: retries, singleton slots, callbacks
 * that wait on systems, a checker that sums up several systems, and an instancer of lasting
 * services. A test makes its objects, steps the app so that they start, then ends an attempt with
 * Pass or Fail and moves game time up to or past a deadline. Objects that need their setup when
 * they start are built inactive, filled in and then activated.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "framework/foundation/InitializableSystemInitializationPassCallbacks.h"
#include "framework/foundation/NetworkInitializationChecker.h"
#include "framework/foundation/PersistentObject.h"
#include "framework/foundation/UniqueNamedObject.h"
#include "framework/foundation/UniqueNamedObjectInstancer.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;

namespace {

// A system whose attempts the test answers by hand.
class FakeSystem : public SingletonInitializableSystem<FakeSystem> {
public:
    int attempts = 0;
    void Pass() { InitializationPass(); }
    void Fail() { InitializationFail(); }

protected:
    // Leaves the attempt open: it stays PENDING until the test calls Pass or Fail.
    void Initialize() override { ++attempts; }
};

class OtherSingleton : public Singleton<OtherSingleton> {};

// Adding the component to an inactive object leaves time to set `_initializeOnStart` before the
// system wakes. With the default true, the first attempt has begun after the next app.Step().
FakeSystem* MakeSystem(const std::string& name, bool initializeOnStart = true) {
    auto* go = GameObject::Create(name);
    go->SetActive(false);
    auto* s = go->AddComponent<FakeSystem>();
    s->_initializeOnStart = initializeOnStart;
    go->SetActive(true);
    return s;
}

class Foundation : public ::testing::Test {
protected:
    testing_support::TestApp app;
};

TEST_F(Foundation, FailuresRetryWithGrowingDelaysOnGameTime) {
    FakeSystem* s = MakeSystem("sys");
    app.Step();
    ASSERT_EQ(s->attempts, 1);
    EXPECT_EQ(s->initializationStatus(), InitializationStatus::PENDING);
    EXPECT_TRUE(app.log().Contains("[FakeSystem.StartInitialization]"));

    // The wait doubles with each failure, 2 to the power of the retry count, and is capped at 64:
    // the seventh would otherwise be 128.
    const float expectedDelays[] = {2, 4, 8, 16, 32, 64, 64};
    for (float delay : expectedDelays) {
        s->Fail();
        EXPECT_EQ(s->initializationStatus(), InitializationStatus::FAIL);
        EXPECT_TRUE(app.log().Contains(
            engine::Format("[FakeSystem.Initialize]: RETRY after {0} seconds", delay)));
        int before = s->attempts;
        // Stops 0.05 s short of the delay, and the second step ends 0.05 s beyond it, so the first
        // retry must fall between 1.95 s and 2.05 s.
        app.StepSeconds(delay - 0.05);
        EXPECT_EQ(s->attempts, before) << "retry too early for delay " << delay;
        app.StepSeconds(0.1);
        EXPECT_EQ(s->attempts, before + 1) << "no retry after " << delay;
    }
    EXPECT_EQ(app.log().texts(engine::LogLevel::Error).size(), 7u);
}

TEST_F(Foundation, PassKeepsTheRetryCountAndLateFailuresAreIgnored) {
    FakeSystem* s = MakeSystem("sys");
    app.Step();
    int passes = 0, fails = 0;
    s->OnInitializationPass.Add([&] { ++passes; });
    s->OnInitializationFail.Add([&] { ++fails; });
    for (int i = 0; i < 3; ++i) {
        s->Fail();
        // 70 s outlasts even the longest delay of 64 s, so a new attempt is open when the loop
        // fails it or the line below passes it. Without an open attempt Fail would do nothing.
        app.StepSeconds(70);
    }
    s->Pass();
    EXPECT_TRUE(s->IsInitialized());
    EXPECT_EQ(s->initializationRetryCount(), 3);
    app.log().Clear();
    s->Fail();
    EXPECT_TRUE(s->IsInitialized()) << "a failure outside an attempt changes nothing";
    EXPECT_TRUE(app.log().lines().empty());
    // A new attempt after a pass goes on from the kept count of 3, so this failure is the fourth
    // and waits 2^4 = 16 s. The ignored failure is not among the four in `fails`.
    s->StartInitialization();
    s->Fail();
    EXPECT_TRUE(app.log().Contains("RETRY after 16 seconds"));
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(fails, 4);
}

TEST_F(Foundation, TimeScaleZeroHoldsTheRetry) {
    FakeSystem* s = MakeSystem("sys");
    app.Step();
    s->Fail();
    engine::Time::SetTimeScale(0);
    app.StepSeconds(10);
    EXPECT_EQ(s->attempts, 1);
    engine::Time::SetTimeScale(1);
    app.StepSeconds(2.1);
    EXPECT_EQ(s->attempts, 2);
}

TEST_F(Foundation, SingletonSlots) {
    FakeSystem* first = MakeSystem("a", false);
    MakeSystem("b", false);
    EXPECT_EQ(FakeSystem::Instance(), first) << "the first live system wins";
    engine::Destroy(first->gameObject());
    app.Step();
    // The slot empties with its owner and does not pass to "b", which was made while it was taken;
    // the system created next fills it.
    EXPECT_EQ(FakeSystem::Instance(), nullptr);
    FakeSystem* third = MakeSystem("c", false);
    EXPECT_EQ(FakeSystem::Instance(), third);

    GameObject::Create("s1")->AddComponent<OtherSingleton>();
    auto* last = GameObject::Create("s2")->AddComponent<OtherSingleton>();
    EXPECT_EQ(OtherSingleton::Instance(), last) << "the last created plain singleton wins";
}

TEST_F(Foundation, CallbacksRunAfterEachSystemsWaitInSequence) {
    FakeSystem* failing = MakeSystem("failing");
    FakeSystem* slow = MakeSystem("slow");
    FakeSystem* never = MakeSystem("never");
    auto* go = GameObject::Create("callbacks");
    go->SetActive(false);
    auto* callbacks = go->AddComponent<InitializableSystemInitializationPassCallbacks>();
    callbacks->configs.resize(3);
    int ran[3] = {0, 0, 0};
    auto& chain = callbacks->configs[0];
    chain.systems = {failing, slow};
    // Neither system of this chain ever passes. The first wait ends with the failure at 3 s and
    // then the 5 s of `slow` begin, so at 7.5 s they are still running, although `slow` has been
    // pending from the start.
    chain.timeouts = {-1, 5};
    chain.callbacks.Add([&] { ++ran[0]; });
    callbacks->configs[1].callbacks.Add([&] { ++ran[1]; });  // no systems: at once
    callbacks->configs[2].systems = {never};
    callbacks->configs[2].timeouts = {0};
    callbacks->configs[2].callbacks.Add([&] { ++ran[2]; });
    go->SetActive(true);
    app.Step();
    EXPECT_EQ(ran[1], 1);

    app.StepSeconds(3);
    failing->Fail();
    app.StepSeconds(4.5);
    EXPECT_EQ(ran[0], 0) << "the slow system's 5 s began when the failing one ended";
    app.StepSeconds(2.6);  // the time-out is tested every second, so it may overrun by one
    EXPECT_EQ(ran[0], 1);
    app.StepSeconds(100);
    EXPECT_EQ(ran[0], 1);
    EXPECT_EQ(ran[2], 0) << "time-out 0 waits for a pass forever";
}

TEST_F(Foundation, CallbacksRunWhenTheConfigListGrowsDuringTheWait) {
    FakeSystem* slow = MakeSystem("slow");
    auto* go = GameObject::Create("callbacks");
    go->SetActive(false);
    auto* callbacks = go->AddComponent<InitializableSystemInitializationPassCallbacks>();
    callbacks->configs.resize(1);
    callbacks->configs[0].systems = {slow};
    callbacks->configs[0].timeouts = {0};
    int ran = 0;
    callbacks->configs[0].callbacks.Add([&] { ++ran; });
    go->SetActive(true);
    app.Step();
    // A wait that kept a reference to its config would now point into freed storage, so the config
    // has to be looked up afresh. Both callbacks then run: 1 + 10 = 11.
    callbacks->configs.resize(64);  // moves every config to new storage
    callbacks->configs[0].callbacks.Add([&] { ran += 10; });
    slow->Pass();
    app.StepSeconds(1.1);
    EXPECT_EQ(ran, 11) << "the config as it is now, with the callback added while waiting";
}

TEST_F(Foundation, NetworkCheckerReportsAllFailedThenAllPassed) {
    FakeSystem* a = MakeSystem("a");
    FakeSystem* b = MakeSystem("b");
    app.Step();
    auto* go = GameObject::Create("checker");
    go->SetActive(false);
    auto* checker = go->AddComponent<NetworkInitializationChecker>();
    checker->networkSystems = {a, b};
    int passed = 0, failed = 0;
    checker->OnSystemsInitialized.Add([&] { ++passed; });
    checker->OnSystemsFailed.Add([&] { ++failed; });
    go->SetActive(true);
    a->Fail();
    EXPECT_EQ(failed, 0);
    b->Fail();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(
        app.log().Contains("[NetworkInitializationChecker] All systems failed to initialze!"));
    // Both first retries are due 2 s after the failures, so new attempts are open when the passes
    // come.
    app.StepSeconds(2.1);
    a->Pass();
    b->Pass();
    EXPECT_EQ(passed, 1);
    // Goes beyond the 30 s limit, which would otherwise raise OnSystemsFailed a second time.
    app.StepSeconds(40);
    EXPECT_EQ(failed, 1) << "the time-out was stopped";
}

TEST_F(Foundation, NetworkCheckerTimesOutWhenNothingPassed) {
    FakeSystem* a = MakeSystem("a");
    auto* go = GameObject::Create("checker");
    go->SetActive(false);
    auto* checker = go->AddComponent<NetworkInitializationChecker>();
    checker->networkSystems = {a};
    int failed = 0;
    checker->OnSystemsFailed.Add([&] { ++failed; });
    go->SetActive(true);
    // The system never answers, so only the time-out can report. 29.9 s and then 30.1 s enclose
    // the limit of 30 s.
    app.StepSeconds(29.9);
    EXPECT_EQ(failed, 0);
    app.StepSeconds(0.2);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(app.log().Contains("All systems failed to initialze at timeout!"));
}

TEST_F(Foundation, ADestroyedNetworkCheckerLeavesTheSystemsItWatched) {
    FakeSystem* a = MakeSystem("a");
    app.Step();
    auto* go = GameObject::Create("checker");
    go->SetActive(false);
    go->AddComponent<NetworkInitializationChecker>()->networkSystems = {a};
    go->SetActive(true);
    engine::Destroy(go);
    app.Step();
    // The checker has to take its handlers off both events when it goes, or the system, which
    // lives longer, would call into a destroyed component.
    EXPECT_EQ(a->OnInitializationPass.count(), 0u);
    EXPECT_EQ(a->OnInitializationFail.count(), 0u);
    a->Fail();
    app.StepSeconds(2.1);
    a->Pass();
    EXPECT_FALSE(app.log().Contains("[NetworkInitializationChecker] All systems"));
}

TEST_F(Foundation, InstancerCreatesEachServiceOnceAcrossLoads) {
    int built = 0;
    engine::Templates::Register("Services", [&](engine::Transform* parent) {
        ++built;
        auto* go = GameObject::Create("Services (Clone)", parent);
        go->AddComponent<UniqueNamedObject>();
        go->AddComponent<PersistentObject>();
        return go;
    });
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Loader", [] {
        GameObject::Create("instancer")->AddComponent<UniqueNamedObjectInstancer>()->templates = {
            "Services"};
    });
    app.Load("Loader");
    app.Step();
    EXPECT_EQ(built, 1);
    EXPECT_NE(GameObject::Find("Services"), nullptr) << "named exactly after the template";
    EXPECT_EQ(GameObject::Find("instancer"), nullptr) << "the instancer removes itself";
    // This load makes a new instancer, but the object from the first load is still there under its
    // unique name, so the builder is not called again.
    engine::SceneManager::LoadScene("Loader");
    app.Step(2);
    EXPECT_EQ(built, 1);
    EXPECT_NE(GameObject::Find("Services"), nullptr) << "survived the second load";
}

}  // namespace
