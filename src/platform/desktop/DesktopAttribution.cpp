/*
 * Builds one JSON object per call and passes it to a single append step, so lines land in the
 * order the calls were made. Global properties live only in memory and are copied into an event or
 * revenue line as it is built, so setting one later leaves earlier lines as they were. Sending
 * does not wait for Start or for the startup delay.
 */
#include "DesktopAttribution.h"

#include "engine/core/Time.h"

namespace platform {

DesktopAttribution::DesktopAttribution(std::filesystem::path dataFolder, double startupSeconds)
    : file_(kEventsFile, std::move(dataFolder)), startupSeconds_(startupSeconds) {}

void DesktopAttribution::Write(nlohmann::ordered_json line) {
    file_.Append(line);
}

void DesktopAttribution::Start() {
    // A repeated Start would add a second start line and move the moment from which the startup
    // delay is counted.
    if (startedAt_) return;
    startedAt_ = engine::Time::realtimeAsDouble();
    Write({{"type", "start"}});
}

bool DesktopAttribution::IsInitialized() const {
    // False before Start, since the empty optional ends the test. With a delay of 1 and a start at
    // 10.0, it is false at 10.9 and true from 11.0.
    return startedAt_ && engine::Time::realtimeAsDouble() - *startedAt_ >= startupSeconds_;
}

void DesktopAttribution::SendEvent(std::string_view name,
                                   const std::vector<EventParameter>& attributes) {
    Write({{"type", "event"},
           {"name", name},
           {"attributes", ToJson(attributes)},
           {"global", global_}});
}

void DesktopAttribution::AdRevenue(const AttributionAdRevenue& r) {
    nlohmann::ordered_json line{{"type", "ad_revenue"},
                                {"ad_platform", r.adPlatform},
                                {"currency", r.currency},
                                {"revenue", r.revenue}};
    const std::pair<const char*, const std::string*> optional[] = {
        {"network_name", &r.networkName},     {"ad_unit_id", &r.adUnitId},
        {"ad_unit_name", &r.adUnitName},      {"impression_id", &r.impressionId},
        {"placement_name", &r.placementName}, {"ad_type", &r.adType},
        {"precision", &r.precision},
    };
    // An empty text leaves its key out of the line altogether.
    for (auto [key, value] : optional)
        if (!value->empty()) line[key] = *value;
    line["global"] = global_;
    Write(std::move(line));
}

bool DesktopAttribution::SetGlobalProperty(std::string_view key, std::string_view value,
                                           bool overrideExisting) {
    std::string k(key);
    bool exists = global_.contains(k);
    if (exists && !overrideExisting) return false;
    // The cap holds back new keys only: with five held, one of them can still be overridden.
    if (!exists && global_.size() >= kMaxGlobalProperties) return false;
    global_[k] = value;
    return true;
}

void DesktopAttribution::LimitDataSharing(bool limit) {
    Write({{"type", "limit_data_sharing"}, {"limit", limit}});
}

void DesktopAttribution::TrackingOptIn() {
    Write({{"type", "tracking_opt_in"}});
}

}  // namespace platform
