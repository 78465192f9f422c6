#pragma once
// How the sandbox ad SDK and the desktop consent SDK behave, from a JSON profile
// (`--ad-sandbox FILE`, default the asset config/ads/sandbox). Every field is optional:
//   {"network": "ADMOB", "currency": "USD", "adapter": "SandboxMediationAdapter",
//    "initializeSeconds": 0.5,
//    "formats": {
//      "banner": {"fillRate": 0.9, "loadSeconds": 1, "errorCode": 3, "errorMessage": "No fill.",
//                 "revenueMicros": [300, 1500]},
//      "interstitial": {..., "countdownSeconds": 5},
//      "rewarded": {..., "countdownSeconds": 15, "rewardType": "coins", "rewardAmount": 10},
//      "rewardedInterstitial": {...}, "appOpen": {...}},
//    "consent": {"updateError": 2, "formLoadFails": true}}
// A field of the wrong type is logged and keeps its default.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/MobileAds.h"

namespace platform {

// The formats in the order of `SandboxProfile::formats`.
enum class SandboxFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
SandboxFormat SandboxFormatOf(FullScreenAdType type);
// As the profile and the trace name it: "banner", "rewardedInterstitial", ...
std::string_view SandboxFormatName(SandboxFormat format);

struct SandboxFormatProfile {
    double fillRate = 1;     // chance that a load fills, 0..1
    double loadSeconds = 1;  // of real time, from the request to its answer
    AdError error{3, "No fill."};
    int64_t revenueMinMicros = 500, revenueMaxMicros = 2000;  // per impression
    double countdownSeconds = 5;                              // full-screen formats
    AdReward reward{"coins", 10};                             // rewarded formats
};

struct SandboxProfile {
    std::string network = "ADMOB";
    std::string currency = "USD";
    std::string adapter = "SandboxMediationAdapter";
    double initializeSeconds = 0.5;
    std::array<SandboxFormatProfile, 5> formats;
    int consentUpdateError = 0;  // the consent update fails with this code; 0: it succeeds
    bool consentFormLoadFails = false;

    const SandboxFormatProfile& of(SandboxFormat format) const { return formats[size_t(format)]; }

    static constexpr const char* kDefault = "config/ads/sandbox";
    // A profile that cannot be read keeps the defaults, and says so in the log.
    static SandboxProfile Load(const std::string& profile);
    static SandboxProfile FromJson(const nlohmann::json& document);
};

}  // namespace platform
