/*
 * Listens to the device's low-memory notice from Start to OnDestroy and turns the first one into
 * an event with memory size and model.
 */
#include "OnLowMemoryEventSender.h"

#include <cmath>

#include "EventManager.h"
#include "platform/Device.h"

namespace Quillomar {

// For example, 2560 MB is 2.5 and gives "2", while 5632 MB is 5.5 and gives "6".
std::string OnLowMemoryEventSender::MemoryGigabytes(int memoryMB) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return std::to_string(int64_t(std::nearbyint(memoryMB / 1024.0)));
}

void OnLowMemoryEventSender::Start() {
    platform::Device::Get().onLowMemory.Add(this, &OnLowMemoryEventSender::OnLowMemory);
}

void OnLowMemoryEventSender::OnDestroy() {
    platform::Device::Get().onLowMemory.Remove(this, &OnLowMemoryEventSender::OnLowMemory);
}

void OnLowMemoryEventSender::OnLowMemory() {
    if (m_hasLowMemoryWarning) return;
    // Set before anything is sent, so further notices stop at the test above.
    m_hasLowMemoryWarning = true;
    auto* events = EventManager::Instance();
    if (!events) return;
    const auto& facts = platform::Device::Get().facts();
    events->Send(
        "low_memory",
        {{"memory", MemoryGigabytes(facts.memoryMB)}, {"model", facts.model}, {"action", "none"}});
}

}  // namespace Quillomar
