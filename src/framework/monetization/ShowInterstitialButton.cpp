/*
 * Wires the button once; the ads manager is looked up at each tap, which does nothing without one.
 */
#include "ShowInterstitialButton.h"

#include "framework/ads/AdsManager.h"

namespace Quillomar {

void ShowInterstitialButton::Awake() {
    if (!button) return;
    button->onClick.Add([] {
        if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial();
    });
}

}  // namespace Quillomar
