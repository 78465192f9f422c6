#pragma once
// The device's country and the ad region it falls in.
#include <cstdint>
#include <string>
#include <string_view>

namespace Quillomar {

struct LocationInfo {
    enum class Region : int32_t { NONE = -1, RUSSIA = 0, NON_RUSSIA = 1 };

    std::string countryCode;
    Region region = Region::NONE;

    // From the country of the device's locale; "UNKNOWN" when it cannot be read.
    static LocationInfo Get();
};

std::string_view Name(LocationInfo::Region region);

}  // namespace Quillomar
