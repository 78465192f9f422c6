#pragma once
// Reports the first low-memory notice of its lifetime as the event "low_memory".
#include <string>

#include "engine/core/GameObject.h"

namespace Quillomar {

class OnLowMemoryEventSender : public engine::Component {
public:
    bool m_hasLowMemoryWarning = false;

    // Total memory in GB, rounded to the nearest integer with halves to the even neighbour.
    static std::string MemoryGigabytes(int memoryMB);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLowMemory();
};

}  // namespace Quillomar
