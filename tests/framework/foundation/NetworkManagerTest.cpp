/*
 * Checks that the manager notices changes of the device's reachability by polling and raises the
 * matching event. Start sets the device's state, makes a manager and records its events as words
 * in `events`; Change sets a new state and lets one polling interval pass. The device setting
 * comes before the time step in both, since a poll sees just the state of that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/foundation/NetworkManager.h"
#include "platform/Device.h"
#include "support/TestApp.h"

namespace {

using platform::NetworkReachability;
using Quillomar::NetworkManager;
constexpr auto kOff = NetworkReachability::NotReachable;
constexpr auto kCarrier = NetworkReachability::ReachableViaCarrierDataNetwork;
constexpr auto kWifi = NetworkReachability::ReachableViaLocalAreaNetwork;

class NetworkManagerTest : public ::testing::Test {
protected:
    NetworkManagerTest() { app.Load("Empty"); }
    // A manager polling every second, started on a device with `start`.
    NetworkManager* Start(NetworkReachability start) {
        platform::Device::Get().SetReachability(start);
        manager = engine::GameObject::Create("Network")->AddComponent<NetworkManager>();
        // The interval and the handlers are set before the first step, in which the manager
        // starts, so the "connected" event of a reachable start is recorded too.
        manager->checkSecondsFrequency = 1;
        manager->OnNetworkConnected.Add([this] { events.push_back("connected"); });
        manager->OnNetworkDisconnected.Add([this] { events.push_back("disconnected"); });
        app.Step();
        return manager;
    }
    void Change(NetworkReachability to) {
        platform::Device::Get().SetReachability(to);
        // Slightly more than the 1 s interval, so one poll falls inside it.
        app.StepSeconds(1.05);
    }
    testing_support::TestApp app;
    NetworkManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(NetworkManagerTest, AReachableStartRaisesConnectedAndAnUnreachableOneNothing) {
    Start(kWifi);
    EXPECT_EQ(events, std::vector<std::string>{"connected"});
    EXPECT_TRUE(app.log().Contains("[NetworkManager.Start] Network is reachable."));
    EXPECT_TRUE(NetworkManager::Instance()->IsNetworkReachable());

    // The first manager has to be gone before the second starts, or it would go on polling and add
    // its own events to the list.
    engine::Destroy(manager->gameObject());
    app.Step();
    events.clear();
    Start(kOff);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(manager->IsNetworkReachable());
}

// Each step from the state before: the event raised (none when nothing changed) and the log.
TEST_F(NetworkManagerTest, EachChangeRaisesItsEventAndNamesTheNewState) {
    struct Step {
        NetworkReachability to;
        const char* event;
        const char* name;
    };
    const Step steps[] = {
        {kCarrier, "connected", "ReachableViaCarrierDataNetwork"},  // Wi-Fi off, data on
        {kCarrier, nullptr, nullptr},
        {kOff, "disconnected", "NotReachable"},
        {kWifi, "connected", "ReachableViaLocalAreaNetwork"},
    };
    Start(kWifi);
    // The rows build on each other, so their order matters. Wi-Fi to carrier raises "connected"
    // although the network was reachable before; carrier to carrier raises nothing.
    for (const Step& step : steps) {
        events.clear();
        app.log().Clear();
        Change(step.to);
        EXPECT_EQ(manager->lastNetworkReachability(), step.to);
        if (!step.event) {
            EXPECT_TRUE(events.empty());
            EXPECT_FALSE(app.log().Contains("Changed to"));
            continue;
        }
        EXPECT_EQ(events, std::vector<std::string>{step.event}) << step.name;
        EXPECT_TRUE(app.log().Contains(
            std::string("[NetworkManager.CheckNetworkReachability] Changed to: ") + step.name));
    }
}

TEST_F(NetworkManagerTest, PollingWaitsOnGameTimeAndStopsWhileFrozen) {
    Start(kWifi);
    engine::Time::SetTimeScale(0);
    // Together with the next line this steps 4.05 s, enough for four polls at normal speed.
    Change(kOff);
    app.StepSeconds(3);
    EXPECT_EQ(manager->lastNetworkReachability(), kWifi) << "no check while the game is frozen";
    engine::Time::SetTimeScale(1);
    app.StepSeconds(1.05);
    EXPECT_EQ(manager->lastNetworkReachability(), kOff);
}

}  // namespace
