#pragma once
// Base of the components that forward each paid ad impression of the ads manager somewhere:
// subscribed while started, until destroyed.
#include "engine/core/Component.h"
#include "framework/ads/AdRevenueData.h"

namespace Quillomar {

class OnPaidAdEventSender : public engine::Component {
public:
    virtual void OnPaid(const AdRevenueData& data) = 0;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillomar
