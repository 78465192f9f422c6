#pragma once
// The banner: loads only on demand, and remembers whether the caller wants it on screen.
#include "framework/ads/AdFormatBase.h"

namespace Quillomar {

class AdFormatBanner : public AdFormatBase {
public:
    explicit AdFormatBanner(AdsManager& manager);

    // The caller wants the banner on screen.
    bool visible = false;

    // Shows the loaded banner, loads one when none is, waits for the SDK when it is not ready.
    void Show();
    void Hide();

protected:
    bool HasFormat(AdsNetwork& network) override;
    bool IsLoaded(AdsNetwork& network) override;
    void Show(AdsNetwork& network) override;
    void Create(AdsNetwork& network) override;
    void Destroy(AdsNetwork& network) override;

private:
    void OnBannerLoaded();
};

}  // namespace Quillomar
