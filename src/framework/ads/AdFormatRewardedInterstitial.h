/*
 * Ties the rewarded interstitial to its network calls through template arguments, so the shared
 * base can drive it.
 */
#pragma once
// The rewarded interstitial: a fullscreen ad that grants a reward.
#include "framework/ads/NetworkAdFormat.h"

namespace Quillomar {

class AdFormatRewardedInterstitial
    : public NetworkAdFormat<
          AdFormat::REWARDED_INTERSTITIAL, &AdsNetwork::HasRewardedInterstitialFormat,
          &AdsNetwork::IsRewardedInterstitialAdLoaded, &AdsNetwork::SystemShowRewardedInterstitial,
          &AdsNetwork::SystemCreateRewardedInterstitial,
          &AdsNetwork::SystemDestroyRewardedInterstitial> {
public:
    explicit AdFormatRewardedInterstitial(AdsManager& manager) : NetworkAdFormat(manager) {}

    // Public way in to the protected base method, which logs the callback and then has the manager
    // run the reward callback and events.
    void OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward) {
        RewardEarned(info, reward);
    }
};

}  // namespace Quillomar
