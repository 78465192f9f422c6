/*
 * Turns the device's country code into a two-way ad region, logging the raw code first and then
 * the resolved pair.
 */
#include "LocationInfo.h"

#include "engine/util/Log.h"
#include "platform/Device.h"

namespace Quillomar {

LocationInfo LocationInfo::Get() {
    std::string code = platform::Device::Get().facts().country;
    if (code.empty()) code = "UNKNOWN";
    engine::Log::Info("Locale country code: " + code);
    // Only the exact code selects Russia; an unreadable locale counts as elsewhere.
    Region region = code == "RU" ? Region::RUSSIA : Region::NON_RUSSIA;
    engine::Log::Info("Country: {0}, Region: {1}", code, Name(region));
    return {code, region};
}

std::string_view Name(LocationInfo::Region region) {
    switch (region) {
        case LocationInfo::Region::NONE:
            return "NONE";
        case LocationInfo::Region::RUSSIA:
            return "RUSSIA";
        case LocationInfo::Region::NON_RUSSIA:
            return "NON_RUSSIA";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then reads as
    // NONE.
    return "NONE";
}

}  // namespace Quillomar
