#pragma once
// The attribution service on a desktop: every call that would reach the service is appended to
// attribution.jsonl in the data folder, one JSON object a line with its "type" ("start",
// "event", "ad_revenue", "limit_data_sharing", "tracking_opt_in"); events and revenue carry the
// global properties. The service reports itself initialized a short while of real time after
// Start, as the SDK does once its session has begun.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "JsonLinesFile.h"
#include "platform/Attribution.h"

namespace platform {

class DesktopAttribution : public Attribution {
public:
    static constexpr const char* kEventsFile = "attribution.jsonl";
    // The SDK keeps at most this many global properties.
    static constexpr size_t kMaxGlobalProperties = 5;

    // An empty `dataFolder` means the preferences' folder.
    explicit DesktopAttribution(std::filesystem::path dataFolder = {}, double startupSeconds = 1);

    void Start() override;
    bool IsInitialized() const override;
    void SendEvent(std::string_view name, const std::vector<EventParameter>& attributes) override;
    void AdRevenue(const AttributionAdRevenue& revenue) override;
    bool SetGlobalProperty(std::string_view key, std::string_view value,
                           bool overrideExisting) override;
    void LimitDataSharing(bool limit) override;
    void TrackingOptIn() override;

private:
    void Write(nlohmann::ordered_json line);

    JsonLinesFile file_;
    double startupSeconds_;
    std::optional<double> startedAt_;  // real time of the first Start
    nlohmann::ordered_json global_ = nlohmann::ordered_json::object();
};

}  // namespace platform
