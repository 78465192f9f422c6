#pragma once
// Reports every paid ad impression to analytics as "ad_impression", with the fields the
// impression has, unless its mediation platform is ignored.
#include <string>
#include <vector>

#include "framework/monetization/OnPaidAdEventSender.h"

namespace Quillomar {

class OnPaidAdFirebaseEventSender : public OnPaidAdEventSender {
public:
    // Scene data: revenue `platform` values not reported.
    std::vector<std::string> ignoredPlatforms;

    void OnPaid(const AdRevenueData& data) override;
};

}  // namespace Quillomar
