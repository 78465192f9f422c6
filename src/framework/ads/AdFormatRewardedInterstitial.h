#pragma once
// The rewarded interstitial: a fullscreen ad that grants a reward.
#include "framework/ads/AdFormatBase.h"

namespace Quillomar {

class AdFormatRewardedInterstitial : public AdFormatBase {
public:
    explicit AdFormatRewardedInterstitial(AdsManager& manager)
        : AdFormatBase(AdFormat::REWARDED_INTERSTITIAL, manager) {}
    using AdFormatBase::Show;

    void OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward) {
        RewardEarned(info, reward);
    }

protected:
    bool HasFormat(AdsNetwork& network) override;
    bool IsLoaded(AdsNetwork& network) override;
    void Show(AdsNetwork& network) override;
    void Create(AdsNetwork& network) override;
    void Destroy(AdsNetwork& network) override;
};

}  // namespace Quillomar
