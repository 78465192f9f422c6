#pragma once
// The banner: loads only on demand, and remembers whether the caller wants it on screen.
#include "framework/ads/NetworkAdFormat.h"

namespace Quillomar {

using BannerFormat =
    NetworkAdFormat<AdFormat::BANNER, &AdsNetwork::HasBannerFormat, &AdsNetwork::IsBannerAdLoaded,
                    &AdsNetwork::SystemShowBanner, &AdsNetwork::SystemCreateBanner,
                    &AdsNetwork::SystemDestroyBanner>;

class AdFormatBanner : public BannerFormat {
public:
    explicit AdFormatBanner(AdsManager& manager);

    // The caller wants the banner on screen.
    bool visible = false;

    // Shows the loaded banner, loads one when none is, waits for the SDK when it is not ready.
    void Show();
    void Hide();

protected:
    // The adapter's show stays reachable beside the banner's own.
    using BannerFormat::Show;
    void Destroy(AdsNetwork& network) override;

private:
    void OnBannerLoaded();
};

}  // namespace Quillomar
