/*
 * Ties the button's state to the loading of the rewarded ad: a tap disables the button and asks
 * for the ad, and the next load enables it again.
 */
#include "RewardedButtonPopup.h"

#include "framework/ads/AdsManager.h"

namespace Quillomar {

void RewardedButtonPopup::Start() {
    AdsManager* ads = AdsManager::Instance();
    if (ads) ads->rewarded().OnLoaded.Add(this, &RewardedButtonPopup::EnableButton);
    if (_rewardedButton) _rewardedButton->onClick.Add(this, &RewardedButtonPopup::Watch);
    // An ad loaded before Start has already raised OnLoaded, so the flag is read once here.
    SetButton(ads && ads->rewarded().loaded);
}

void RewardedButtonPopup::OnDestroy() {
    if (auto* ads = AdsManager::Instance())
        ads->rewarded().OnLoaded.Remove(this, &RewardedButtonPopup::EnableButton);
}

void RewardedButtonPopup::SetButton(bool on) {
    if (_rewardedButton) _rewardedButton->SetInteractable(on);
}

void RewardedButtonPopup::Watch() {
    SetButton(false);
    // The callback can outlive this component, so it tests a Ref instead of capturing the bare
    // pointer.
    engine::Ref<RewardedButtonPopup> self = this;
    if (auto* ads = AdsManager::Instance())
        ads->ShowRewarded([self] {
            if (self) self->OnRewardedCompleted();
        });
}

}  // namespace Quillomar
