#pragma once
// Watches whether the device has a network and raises an event when that changes.
#include "Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/Device.h"

namespace Quillomar {

class NetworkManager : public Singleton<NetworkManager> {
public:
    using NetworkReachability = platform::NetworkReachability;

    // Scene data.
    float checkSecondsFrequency = 0;  // game seconds between checks; 0 or less: no polling
    engine::Event<> OnNetworkConnected;
    engine::Event<> OnNetworkDisconnected;

    NetworkReachability lastNetworkReachability() const { return _lastNetworkReachability; }
    bool IsNetworkReachable() const;
    // Reads the device's reachability and raises the event of a change.
    void CheckNetworkReachability();

protected:
    void Start() override;

private:
    engine::Routine Poll();

    NetworkReachability _lastNetworkReachability = NetworkReachability::NotReachable;
    engine::RoutineHandle checkCoroutine;
};

}  // namespace Quillomar
