#include "OnPaidAdSingularEventSender.h"

#include "platform/Attribution.h"

namespace Quillomar {

// The service leaves the empty fields out of its report.
void OnPaidAdSingularEventSender::OnPaid(const AdRevenueData& data) {
    platform::AttributionAdRevenue revenue{
        data.platform, data.currency,     data.revenue,       data.networkName, data.unitId,
        data.unitName, data.impressionId, data.placementName, data.type,        data.precision};
    platform::Attribution::Get().AdRevenue(revenue);
}

}  // namespace Quillomar
