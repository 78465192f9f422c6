/*
 * Start takes a first reading and announces it only when there is a network. From then on
 * CheckNetworkReachability compares each new reading with the stored one and raises an event on a
 * difference.
 */
#include "NetworkManager.h"

#include <string>

#include "engine/util/Log.h"

namespace Quillomar {

bool NetworkManager::IsNetworkReachable() const {
    return _lastNetworkReachability != NetworkReachability::NotReachable;
}

void NetworkManager::Start() {
    _lastNetworkReachability = platform::Device::Get().reachability();
    if (IsNetworkReachable()) {
        engine::Log::Info("[" + className() + ".Start] Network is reachable.");
        OnNetworkConnected.Invoke();
    }
    if (checkSecondsFrequency > 0) checkCoroutine = StartRoutine(Poll());
}

// Game time: the checks stop while the game is frozen.
engine::Routine NetworkManager::Poll() {
    for (;;) {
        CheckNetworkReachability();
        co_await engine::Seconds(checkSecondsFrequency);
    }
}

void NetworkManager::CheckNetworkReachability() {
    NetworkReachability now = platform::Device::Get().reachability();
    if (now == _lastNetworkReachability) return;
    // Stored before the events, so handlers that call IsNetworkReachable get the new state. A
    // change between two reachable kinds raises OnNetworkConnected again.
    _lastNetworkReachability = now;
    if (IsNetworkReachable())
        OnNetworkConnected.Invoke();
    else
        OnNetworkDisconnected.Invoke();
    engine::Log::Info("[" + className() + ".CheckNetworkReachability] Changed to: {0}",
                      std::string(platform::ReachabilityName(now)));
}

}  // namespace Quillomar
