#pragma once
// The app-open ad: shown on a return to the app; a loaded ad is discarded after a few hours.
#include <chrono>

#include "framework/ads/AdFormatBase.h"

namespace Quillomar {

class AdFormatAppOpen : public AdFormatBase {
public:
    explicit AdFormatAppOpen(AdsManager& manager);
    using AdFormatBase::Show;

    static constexpr float APP_OPEN_ADD_MAX_HOURS_LOADED = 4;
    std::chrono::system_clock::time_point loadTime;  // of the last successful load
    bool autoRefresh = true;

protected:
    bool HasFormat(AdsNetwork& network) override;
    bool IsLoaded(AdsNetwork& network) override;
    void Show(AdsNetwork& network) override;
    void Create(AdsNetwork& network) override;
    void Destroy(AdsNetwork& network) override;

private:
    void OnAppOpenLoaded();
    engine::Routine Refresh();
};

}  // namespace Quillomar
