/*
 * Wires the popup's buttons to three outcomes: rate, never ask again, or just close. Rating and
 * refusing both end in CloseForever, which stores the answer that IsShown reads back, while a
 * plain close stores nothing.
 */
#include "RatePopup.h"

#include "RateNativo.h"
#include "engine/io/Prefs.h"
#include "framework/ads/AdsManager.h"

namespace Quillomar {

bool RatePopup::IsShown() {
    return engine::Prefs::GetInt(kRateShown, 0) == 1;
}

void RatePopup::Awake() {
    if (rateButton) rateButton->onClick.Add(this, &RatePopup::RateRequested);
    if (notShowAgainButton) notShowAgainButton->onClick.Add(this, &RatePopup::CloseForever);
    for (auto& close : closeButtons)
        if (close) close->onClick.Add(this, &RatePopup::CloseForNow);
    // Once answered it never takes part in the schedule again.
    if (!IsShown()) RemoteConfigPopup::Awake();
}

void RatePopup::OnDestroy() {
    if (rateButton) rateButton->onClick.Remove(this, &RatePopup::RateRequested);
    if (notShowAgainButton) notShowAgainButton->onClick.Remove(this, &RatePopup::CloseForever);
    for (auto& close : closeButtons)
        if (close) close->onClick.Remove(this, &RatePopup::CloseForNow);
    RemoteConfigPopup::OnDestroy();
}

void RatePopup::RateRequested() {
    // The check may run the step after a delay, so the step holds a Ref and does nothing if the
    // popup is gone by then.
    engine::Ref<RatePopup> self = this;
    auto rate = [self] {
        if (self) self->Rate();
    };
    if (rateCheck)
        rateCheck(rate);
    else
        rate();
}

void RatePopup::Rate() {
    if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
    if (auto* rate = RateNativo::Required()) rate->Rate();
    CloseForever();
}

void RatePopup::CloseForever() {
    engine::Prefs::SetInt(kRateShown, 1);
    engine::Prefs::Save();
    // Awake looks at the stored flag only once, so a popup that is already scheduled must also be
    // unsubscribed here.
    UnsubscribeToEvents();
    if (popup) popup->Close();
}

void RatePopup::CloseForNow() {
    if (popup) popup->Close();
}

void RatePopup::Validate() const {
    RemoteConfigPopup::Validate();
    Require(rateButton, "rateButton");
    Require(notShowAgainButton, "notShowAgainButton");
    RequireItems(closeButtons, "closeButtons");
}

}  // namespace Quillomar
