#pragma once
// The rewarded ad: shown on the user's request, it grants a reward.
#include "framework/ads/AdFormatBase.h"

namespace Quillomar {

class AdFormatRewarded : public AdFormatBase {
public:
    explicit AdFormatRewarded(AdsManager& manager) : AdFormatBase(AdFormat::REWARDED, manager) {}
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
