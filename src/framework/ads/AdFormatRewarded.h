#pragma once
// The rewarded ad: shown on the user's request, it grants a reward.
#include "framework/ads/NetworkAdFormat.h"

namespace Quillomar {

class AdFormatRewarded
    : public NetworkAdFormat<AdFormat::REWARDED, &AdsNetwork::HasRewardedFormat,
                             &AdsNetwork::IsRewardedAdLoaded, &AdsNetwork::SystemShowRewarded,
                             &AdsNetwork::SystemCreateRewarded,
                             &AdsNetwork::SystemDestroyRewarded> {
public:
    explicit AdFormatRewarded(AdsManager& manager) : NetworkAdFormat(manager) {}

    void OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward) {
        RewardEarned(info, reward);
    }
};

}  // namespace Quillomar
