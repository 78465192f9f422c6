#pragma once
// Reports every paid ad impression to the attribution service as ad revenue.
#include "engine/core/Component.h"
#include "framework/ads/AdRevenueData.h"

namespace Quillomar {

class OnPaidAdSingularEventSender : public engine::Component {
public:
    void OnPaid(const AdRevenueData& data);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillomar
