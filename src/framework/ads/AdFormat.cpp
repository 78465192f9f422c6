/*
 * Turns the ad enumerations into fixed names through one switch per type. The returned views point
 * at string literals, so they stay valid for the whole run and cost no allocation.
 */
#include "AdFormat.h"

namespace Quillomar {

std::string_view Name(AdFormat format) {
    switch (format) {
        case AdFormat::NONE:
            return "NONE";
        case AdFormat::BANNER:
            return "BANNER";
        case AdFormat::INTERSTITIAL:
            return "INTERSTITIAL";
        case AdFormat::REWARDED:
            return "REWARDED";
        case AdFormat::REWARDED_INTERSTITIAL:
            return "REWARDED_INTERSTITIAL";
        case AdFormat::APP_OPEN:
            return "APP_OPEN";
        case AdFormat::Count:
            return "Count";
    }
    // Reached only by a number cast to the enumeration that matches no enumerator, such as 6.
    return "NONE";
}

std::string_view Name(AdPhase phase) {
    switch (phase) {
        case AdPhase::NO_ADS:
            return "NO_ADS";
        case AdPhase::HIGH_CPM:
            return "HIGH_CPM";
        case AdPhase::MEDIUM_CPM:
            return "MEDIUM_CPM";
        case AdPhase::NORMAL_CPM:
            return "NORMAL_CPM";
    }
    // A value outside the enumeration reads as the last phase, not as NO_ADS.
    return "NORMAL_CPM";
}

std::string_view Name(BannerType type) {
    switch (type) {
        case BannerType::NONE:
            return "NONE";
        case BannerType::NORMAL:
            return "NORMAL";
        case BannerType::COLLAPSIBLE:
            return "COLLAPSIBLE";
    }
    return "NONE";
}

}  // namespace Quillomar
