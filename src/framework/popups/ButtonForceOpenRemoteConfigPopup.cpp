/*
 * Asks the remote popups manager to open the popup called _popupName on each click, listening only
 * while the component is enabled.
 */
#include "ButtonForceOpenRemoteConfigPopup.h"

#include "RemoteConfigPopupsManager.h"

namespace Quillomar {

void ButtonForceOpenRemoteConfigPopup::OnEnable() {
    if (_button) _button->onClick.Add(this, &ButtonForceOpenRemoteConfigPopup::OnClick);
}

void ButtonForceOpenRemoteConfigPopup::OnDisable() {
    // Pairs with OnEnable, so turning the object off and on again leaves one subscription.
    if (_button) _button->onClick.Remove(this, &ButtonForceOpenRemoteConfigPopup::OnClick);
}

void ButtonForceOpenRemoteConfigPopup::OnClick() {
    if (auto* manager = RemoteConfigPopupsManager::Required())
        manager->ForceOpenPopupWithId(_popupName);
}

void ButtonForceOpenRemoteConfigPopup::Validate() const {
    Require(_button, "_button");
    Require(_popupName, "_popupName");
}

}  // namespace Quillomar
