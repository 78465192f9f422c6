#pragma once
// Reports every paid ad impression to the attribution service as ad revenue.
#include "framework/monetization/OnPaidAdEventSender.h"

namespace Quillomar {

class OnPaidAdSingularEventSender : public OnPaidAdEventSender {
public:
    void OnPaid(const AdRevenueData& data) override;
};

}  // namespace Quillomar
