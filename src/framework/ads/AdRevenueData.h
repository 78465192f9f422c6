#pragma once
// One paid impression, as an adapter reports it.
#include <string>

namespace Quillomar {

struct AdRevenueData {
    std::string platform;  // the mediation platform ("Admob", "IronSource")
    std::string currency;  // ISO code of the revenue's currency
    double revenue = 0;    // in currency units
    std::string precision;
    std::string networkName;  // the ad source that served the ad
    std::string type;         // the ad format
    std::string unitId;
    std::string unitName;
    std::string impressionId;
    std::string placementName;
};

}  // namespace Quillomar
