/*
 * Passes the count as text to EventManager; without one the report is dropped silently.
 */
#include "OnANREventSender.h"

#include <string>

#include "EventManager.h"

namespace Quillomar {

void OnANREventSender::OnANRDetected(int32_t anrCount) {
    if (auto* events = EventManager::Instance())
        events->Send("ANR", "count", std::to_string(anrCount));
}

}  // namespace Quillomar
