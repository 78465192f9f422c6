#pragma once
// The rules of collapsible banners; also the remote document "CollapsibleSettings".
#include <cstdint>

namespace Quillomar {

struct CollapsibleBannerConfiguration {
    int32_t Enabled = 1;  // 1: the manager schedules collapsible banners
    int32_t StartingGame = 2;
    int32_t Frequency = 2;  // one game in this many, once started
    int32_t MaxSecondsInGame = 30;

    // A negative entry takes its fallback: 1, 1, 1 and 30 seconds.
    void RemoveNegatives() {
        if (Enabled < 0) Enabled = 1;
        if (StartingGame < 0) StartingGame = 1;
        if (Frequency < 0) Frequency = 1;
        if (MaxSecondsInGame < 0) MaxSecondsInGame = 30;
    }
};

}  // namespace Quillomar
