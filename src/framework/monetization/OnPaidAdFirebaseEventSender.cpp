/*
 * Turns a paid ad record into an "ad_impression" event for Firebase, unless its platform is on the
 * ignore list.
 */
#include "OnPaidAdFirebaseEventSender.h"

#include <algorithm>

#include "framework/events/FirebaseManager.h"

namespace Quillomar {

void OnPaidAdFirebaseEventSender::OnPaid(const AdRevenueData& data) {
    if (std::find(ignoredPlatforms.begin(), ignoredPlatforms.end(), data.platform) !=
        ignoredPlatforms.end())
        return;
    // These three go out even when empty, while the fields below are added only when they hold
    // text: a record with just a source and a unit id sends five parameters.
    std::vector<platform::EventParameter> parameters{
        {"ad_platform", data.platform}, {"currency", data.currency}, {"value", data.revenue}};
    // The pairs hold pointers into `data`, so no string is copied merely to be tested.
    for (const auto& [name, value] : {std::pair{"ad_source", &data.networkName},
                                      {"ad_unit_id", &data.unitId},
                                      {"ad_unit_name", &data.unitName},
                                      {"ad_impression_id", &data.impressionId},
                                      {"ad_placement_name", &data.placementName},
                                      {"ad_type", &data.type},
                                      {"ad_precision", &data.precision}})
        if (!value->empty()) parameters.push_back({name, *value});
    if (auto* firebase = FirebaseManager::Instance())
        firebase->LogEvent("ad_impression", std::move(parameters));
}

}  // namespace Quillomar
