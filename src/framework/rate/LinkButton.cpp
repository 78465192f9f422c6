/*
 * Passes a button's click to the platform's link opener with the configured address, after calling
 * SetAppPausedInternally on the ads manager if there is one.
 */
#include "LinkButton.h"

#include "framework/ads/AdsManager.h"
#include "platform/Links.h"

namespace Quillomar {

void LinkButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.Add(this, &LinkButton::OnClick);
}

void LinkButton::OnDestroy() {
    if (button) button->onClick.Remove(this, &LinkButton::OnClick);
}

void LinkButton::OnClick() {
    if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
    platform::Links::Get().Open(url);
}

}  // namespace Quillomar
