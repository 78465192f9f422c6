/*
 * Answers how long each ad phase lasts, with separate lengths for low-memory devices, and where
 * each phase ends on the play-time scale.
 */
#include "AdsConfiguration.h"

#include <algorithm>

#include "platform/Device.h"

namespace Quillomar {

float AdsConfiguration::DeviceMemoryGB() {
    // The factor is 1/1024, so 3072 MB gives 3.0.
    return float(platform::Device::Get().facts().memoryMB) * 0.0009765625f;
}

bool AdsConfiguration::IsLowMemoryDevice() const {
    // Strictly less: with a limit of 2, 2048 MB is not low-end but 2000 MB (about 1.95) is.
    return DeviceMemoryGB() < float(RAM_Limit_GB);
}

int32_t AdsConfiguration::GetTimeNoAds(bool low) const {
    return low ? LowEndTimeNoAds : TimeNoAds;
}

int32_t AdsConfiguration::GetTimeHighCPM(bool low) const {
    return low ? LowEndTimeHighCPM : TimeHighCPM;
}

int32_t AdsConfiguration::GetTimeMediumCPM(bool low) const {
    return low ? LowEndTimeMediumCPM : TimeMediumCPM;
}

// Ends are cumulative: lengths of 60, 120 and 180 s give 60, 180 and 360.
int32_t AdsConfiguration::GetPhaseTime(AdPhase phase, bool low) const {
    switch (phase) {
        case AdPhase::NO_ADS:
            return GetTimeNoAds(low);
        case AdPhase::HIGH_CPM:
            return GetTimeNoAds(low) + GetTimeHighCPM(low);
        case AdPhase::MEDIUM_CPM:
            return GetTimeNoAds(low) + GetTimeHighCPM(low) + GetTimeMediumCPM(low);
        default:
            return 0;
    }
}

// A negative length would pull the cumulative ends backwards.
void AdsConfiguration::RemoveNegatives() {
    for (int32_t* field : {&TimeNoAds, &TimeHighCPM, &TimeMediumCPM, &RAM_Limit_GB,
                           &LowEndTimeNoAds, &LowEndTimeHighCPM, &LowEndTimeMediumCPM})
        *field = std::max(*field, 0);
}

void AdsConfiguration::SetAvoidNoAdsPhase() {
    TimeNoAds = TimeHighCPM = TimeMediumCPM = 0;
    LowEndTimeNoAds = LowEndTimeHighCPM = LowEndTimeMediumCPM = 0;
    TimeBetweenFullScreenAds = 1;
}

}  // namespace Quillomar
