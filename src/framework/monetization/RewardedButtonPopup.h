#pragma once
// Base of a popup's watch-an-ad button: interactable while a rewarded ad is loaded; a tap shows
// it, and the derived class grants the reward when the ads manager reports it earned.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/popups/Popup.h"

namespace Quillomar {

class RewardedButtonPopup : public engine::Component {
public:
    // Scene data.
    engine::Ref<Popup> _popup;
    engine::Ref<engine::Button> _rewardedButton;
    void Validate() const override { Require(_rewardedButton, "_rewardedButton"); }

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void OnRewardedCompleted() = 0;

private:
    void EnableButton() { SetButton(true); }
    void SetButton(bool on);
    void Watch();
};

}  // namespace Quillomar
