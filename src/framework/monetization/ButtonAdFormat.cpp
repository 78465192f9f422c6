/*
 * Follows the load and show events of one ad format to enable and disable a button, and passes
 * both on as its own events. Awake disables the button before Start can enable it.
 */
#include "ButtonAdFormat.h"

#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"

namespace Quillomar {

bool ButtonAdFormat::Serves() const {
    // OnDestroy applies the same range test as Start, so it looks up a format only where Start
    // could have subscribed.
    return _adFormat > AdFormat::NONE && _adFormat <= AdFormat::APP_OPEN;
}

void ButtonAdFormat::Awake() {
    _button = gameObject()->GetComponent<engine::Button>();
    if (_button) _button->SetInteractable(false);
}

void ButtonAdFormat::Start() {
    AdsManager* ads = AdsManager::Instance();
    if (!Serves() || !ads) return;
    AdFormatBase& format = ads->GetAdFormatBase(_adFormat);
    format.OnLoaded.Add(this, &ButtonAdFormat::OnLoaded);
    format.OnShown.Add(this, &ButtonAdFormat::OnShown);
    // An ad loaded before the subscription has already raised its event, so it is handled here.
    // Loading comes last so that its result is heard.
    if (format.loaded) OnLoaded();
    if (_loadOnStart) ads->Load(_adFormat);
}

void ButtonAdFormat::OnDestroy() {
    AdsManager* ads = AdsManager::Instance();
    if (!Serves() || !ads) return;
    AdFormatBase& format = ads->GetAdFormatBase(_adFormat);
    format.OnLoaded.Remove(this, &ButtonAdFormat::OnLoaded);
    format.OnShown.Remove(this, &ButtonAdFormat::OnShown);
}

void ButtonAdFormat::OnLoaded() {
    if (_button) _button->SetInteractable(true);
    onLoaded.Invoke();
}

void ButtonAdFormat::OnShown() {
    if (_button) _button->SetInteractable(false);
    onShown.Invoke();
}

}  // namespace Quillomar
