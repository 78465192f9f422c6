#pragma once
// The app-open ad: shown on a return to the app; a loaded ad is discarded after a few hours.
#include <chrono>

#include "framework/ads/NetworkAdFormat.h"

namespace Quillomar {

using AppOpenFormat =
    NetworkAdFormat<AdFormat::APP_OPEN, &AdsNetwork::HasAppOpenFormat,
                    &AdsNetwork::IsAppOpenAdLoaded, &AdsNetwork::SystemShowAppOpenAd,
                    &AdsNetwork::SystemCreateAppOpenAd, &AdsNetwork::SystemDestroyAppOpenAd>;

class AdFormatAppOpen : public AppOpenFormat {
public:
    explicit AdFormatAppOpen(AdsManager& manager);

    static constexpr float APP_OPEN_ADD_MAX_HOURS_LOADED = 4;
    std::chrono::system_clock::time_point loadTime;  // of the last successful load
    bool autoRefresh = true;

private:
    void OnAppOpenLoaded();
    engine::Routine Refresh();
};

}  // namespace Quillomar
