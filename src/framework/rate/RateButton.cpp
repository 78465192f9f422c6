#include "RateButton.h"

#include "RateNativo.h"
#include "framework/ads/AdsManager.h"
#include "framework/parental/AgeVerification.h"

namespace Quillomar {

void RateButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.Add(this, &RateButton::OnClick);
}

void RateButton::OnDestroy() {
    if (button) button->onClick.Remove(this, &RateButton::OnClick);
}

// Rating may open the store page: a way out, for a grown-up.
void RateButton::OnClick() {
    AgeVerification::Ask([] {
        if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
        if (auto* rate = RateNativo::Required()) rate->Rate();
    });
}

}  // namespace Quillomar
