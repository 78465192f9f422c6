#pragma once
// Timing of the ad system: the lengths of the ad phases (their own on low-memory devices) and the
// pacing of fullscreen ads. Also the remote document "AdSettings".
#include <cstdint>

#include "framework/ads/AdFormat.h"

namespace Quillomar {

struct AdsConfiguration {
    int32_t TimeNoAds = 0;  // seconds
    int32_t TimeHighCPM = 0;
    int32_t TimeMediumCPM = 0;
    int32_t RAM_Limit_GB = 2;  // a device with less memory is low-end
    int32_t LowEndTimeNoAds = 0;
    int32_t LowEndTimeHighCPM = 0;
    int32_t LowEndTimeMediumCPM = 0;
    float TimeBetweenFullScreenAds = 30;  // seconds from a fullscreen ad's close to the next
    int32_t ActionWithANR = 0;            // carried in the document only
    int32_t NativeAdOrder = -1;           // carried in the document only

    // The device's memory in GB, as the ad system measures it.
    static float DeviceMemoryGB();
    bool IsLowMemoryDevice() const;
    int32_t GetTimeNoAds(bool low) const;
    int32_t GetTimeHighCPM(bool low) const;
    int32_t GetTimeMediumCPM(bool low) const;
    // The accumulated play time at which `phase` ends; 0 for NORMAL_CPM.
    int32_t GetPhaseTime(AdPhase phase, bool low) const;
    void RemoveNegatives();
    // No ad phases and fullscreen ads paced at 1 s, for testing.
    void SetAvoidNoAdsPhase();
};

}  // namespace Quillomar
