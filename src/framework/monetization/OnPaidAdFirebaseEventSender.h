#pragma once
// Reports every paid ad impression to analytics as "ad_impression", with the fields the
// impression has, unless its mediation platform is ignored.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ads/AdRevenueData.h"

namespace Quillomar {

class OnPaidAdFirebaseEventSender : public engine::Component {
public:
    // Scene data: revenue `platform` values not reported.
    std::vector<std::string> ignoredPlatforms;

    void OnPaid(const AdRevenueData& data);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillomar
