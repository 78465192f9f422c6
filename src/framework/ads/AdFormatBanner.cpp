#include "AdFormatBanner.h"

namespace Quillomar {

AdFormatBanner::AdFormatBanner(AdsManager& manager) : BannerFormat(manager) {
    OnLoaded.Add(this, &AdFormatBanner::OnBannerLoaded);
}

void AdFormatBanner::Show() {
    if (!adsNetwork) return;
    if (!IsSDKReady()) {
        // Shown once the SDK is ready; one subscription however often it is asked.
        adsNetwork->OnSDKInitialized.Remove(this, &AdFormatBanner::Show);
        adsNetwork->OnSDKInitialized.Add(this, &AdFormatBanner::Show);
        return;
    }
    // A banner already on screen but hidden is brought back; a first show is not repeated.
    bool wasShowing = showing;
    if (!AdFormatBase::Show())
        UpdateRequest();
    else if (wasShowing && !visible)
        BannerFormat::Show(*adsNetwork);
    visible = true;
}

void AdFormatBanner::Hide() {
    visible = false;
    if (adsNetwork) adsNetwork->SystemHideBanner();
}

// A banner that finishes loading after the caller hid it stays hidden.
void AdFormatBanner::OnBannerLoaded() {
    if (visible)
        Show();
    else
        Hide();
}

void AdFormatBanner::Destroy(AdsNetwork& network) {
    visible = false;
    BannerFormat::Destroy(network);
}

}  // namespace Quillomar
