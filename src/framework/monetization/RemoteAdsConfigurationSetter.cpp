/*
 * Turns a remote JSON document into an AdsConfiguration and hands it to the ads manager.
 * SetAdsConfigurationFromRemote gets its values through Read and FromDocument, logs them and
 * installs them. A document that cannot be read is logged as an error and replaced by the default
 * configuration, so an ads manager that exists is given one either way.
 */
#include "RemoteAdsConfigurationSetter.h"

#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/events/RemoteDocument.h"

namespace Quillomar {

using engine::Log;

std::optional<AdsConfiguration> RemoteAdsConfigurationSetter::Read(const std::string& key) {
    auto document = RemoteDocument::Object(key);
    return document ? FromDocument(*document) : std::nullopt;
}

std::optional<AdsConfiguration> RemoteAdsConfigurationSetter::FromDocument(
    const nlohmann::json& d) {
    AdsConfiguration c;
    // The chain stops at the first field that reports failure, leaving the later ones at their
    // defaults. The half-filled result is then dropped below, so a caller gets all ten fields read
    // or nothing.
    bool read = RemoteDocument::Read(d, "TimeNoAds", c.TimeNoAds) &&
                RemoteDocument::Read(d, "TimeHighCPM", c.TimeHighCPM) &&
                RemoteDocument::Read(d, "TimeMediumCPM", c.TimeMediumCPM) &&
                RemoteDocument::Read(d, "RAM_Limit_GB", c.RAM_Limit_GB) &&
                RemoteDocument::Read(d, "LowEndTimeNoAds", c.LowEndTimeNoAds) &&
                RemoteDocument::Read(d, "LowEndTimeHighCPM", c.LowEndTimeHighCPM) &&
                RemoteDocument::Read(d, "LowEndTimeMediumCPM", c.LowEndTimeMediumCPM) &&
                RemoteDocument::Read(d, "TimeBetweenFullScreenAds", c.TimeBetweenFullScreenAds) &&
                RemoteDocument::Read(d, "ActionWithANR", c.ActionWithANR) &&
                RemoteDocument::Read(d, "NativeAdOrder", c.NativeAdOrder);
    if (!read) return std::nullopt;
    return c;
}

void RemoteAdsConfigurationSetter::SetAdsConfigurationFromRemote() {
    Log::Info("Retrieving AdsInfo");
    auto read = Read(REMOTE_CONFIG_JSON_NAME);
    if (!read)
        Log::Error("ERROR retrieving json from RemoteConfig with key '" + REMOTE_CONFIG_JSON_NAME +
                   "'");
    // One unreadable field therefore costs all ten remote values, not just its own.
    AdsConfiguration c = read.value_or(AdsConfiguration{});
    // Done before the logs and the install, so both use the same values; Read and FromDocument
    // return theirs without this step.
    c.RemoveNegatives();
    Log::Info("Time between fullscreen ads: {0}", c.TimeBetweenFullScreenAds);
    Log::Info(std::string(c.IsLowMemoryDevice() ? "Low" : "High") + "-end device (Limit: {0}GB)",
              c.RAM_Limit_GB);
    Log::Info("NoAds time. high-end: {0}. low-end: {1}", c.TimeNoAds, c.LowEndTimeNoAds);
    Log::Info("HighCPM time. high-end: {0}. low-end: {1}", c.TimeHighCPM, c.LowEndTimeHighCPM);
    Log::Info("MediumCPM time. high-end: {0}. low-end: {1}", c.TimeMediumCPM,
              c.LowEndTimeMediumCPM);
    if (auto* ads = AdsManager::Instance()) ads->SetAdsConfiguration(c);
}

}  // namespace Quillomar
