#pragma once
// The attribution service until one is installed: it never becomes initialized and keeps nothing.
#include "Attribution.h"

namespace platform {

class NullAttribution : public Attribution {
public:
    void Start() override {}
    bool IsInitialized() const override { return false; }
    void SendEvent(std::string_view, const std::vector<EventParameter>&) override {}
    void AdRevenue(const AttributionAdRevenue&) override {}
    bool SetGlobalProperty(std::string_view, std::string_view, bool) override { return false; }
    void LimitDataSharing(bool) override {}
    void TrackingOptIn() override {}
};

}  // namespace platform
