#pragma once
// Reports a lost network connection to the analytics backend only.
#include "engine/core/GameObject.h"

namespace Quillomar {

class NetworkDisconnectionEventSender : public engine::Component {
public:
    // Target of the network monitor's disconnection event.
    void OnConnectionLost();
};

}  // namespace Quillomar
