#pragma once
// The attribution service: the operations the framework needs of its SDK. The app installs the
// implementation at start-up (InstallServices). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EventParameter.h"

namespace platform {

// One paid impression as the SDK takes it; empty texts are left out of the report.
struct AttributionAdRevenue {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::string networkName, adUnitId, adUnitName, impressionId, placementName, adType, precision;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    // Starting again once started changes nothing.
    virtual void Start() = 0;
    virtual bool IsInitialized() const = 0;
    // Attributes in order; names are unique within one event.
    virtual void SendEvent(std::string_view name,
                           const std::vector<EventParameter>& attributes) = 0;
    virtual void AdRevenue(const AttributionAdRevenue& revenue) = 0;
    // Sent with every later event. False when the property exists and `overrideExisting` is not
    // set, or when the SDK's limit of properties is reached.
    virtual bool SetGlobalProperty(std::string_view key, std::string_view value,
                                   bool overrideExisting) = 0;
    virtual void LimitDataSharing(bool limit) = 0;
    virtual void TrackingOptIn() = 0;

    // The installed service; until one is installed (or after Set(nullptr)), a NullAttribution.
    static Attribution& Get();
    static void Set(std::unique_ptr<Attribution> service);
};

}  // namespace platform
