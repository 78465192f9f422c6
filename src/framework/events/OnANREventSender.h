#pragma once
// Reports each episode in which the app stopped responding, with the running count.
#include <cstdint>

#include "engine/core/GameObject.h"

namespace Quillomar {

class OnANREventSender : public engine::Component {
public:
    // Target of the watchdog's detection event.
    void OnANRDetected(int32_t anrCount);
};

}  // namespace Quillomar
