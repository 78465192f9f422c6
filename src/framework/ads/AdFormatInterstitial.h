#pragma once
// The interstitial: loads by itself, paced by the manager.
#include "framework/ads/NetworkAdFormat.h"

namespace Quillomar {

class AdFormatInterstitial
    : public NetworkAdFormat<
          AdFormat::INTERSTITIAL, &AdsNetwork::HasInterstitialFormat,
          &AdsNetwork::IsInterstitialAdLoaded, &AdsNetwork::SystemShowInterstitial,
          &AdsNetwork::SystemCreateInterstitial, &AdsNetwork::SystemDestroyInterstitial> {
public:
    explicit AdFormatInterstitial(AdsManager& manager) : NetworkAdFormat(manager) {}
};

}  // namespace Quillomar
