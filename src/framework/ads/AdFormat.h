#pragma once
// The enumerations of the ad system, and their names as log lines print them.
#include <cstdint>
#include <string_view>

namespace Quillomar {

enum class AdFormat : int32_t {
    NONE = -1,
    BANNER = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    REWARDED_INTERSTITIAL = 3,
    APP_OPEN = 4,
    Count = 5,
};
inline constexpr int kAdFormatCount = static_cast<int>(AdFormat::Count);

// Price level of the ad units in use, by the user's accumulated play time.
enum class AdPhase : int32_t { NO_ADS = -1, HIGH_CPM = 0, MEDIUM_CPM = 1, NORMAL_CPM = 2 };

enum class BannerType : int32_t { NONE = 0, NORMAL = 1, COLLAPSIBLE = 2 };

std::string_view Name(AdFormat format);
std::string_view Name(AdPhase phase);
std::string_view Name(BannerType type);

}  // namespace Quillomar
