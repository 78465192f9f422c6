/*
 * Sets two groups of objects once the manager has its popup information. Start acts at once if it
 * is ready and otherwise subscribes; until then the objects keep their scene state.
 */
#include "EnableObjectsIfRemotePopup.h"

#include "RemoteConfigPopupsManager.h"

namespace Quillomar {

void EnableObjectsIfRemotePopup::Start() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager) return;
    // Information that was ready before Start has already raised its event, so waiting for it
    // could leave the groups unset.
    if (manager->isPopUpInfoReady())
        OnPopupInfoReady();
    else
        manager->OnPopupInfoReady.Add(this, &EnableObjectsIfRemotePopup::OnPopupInfoReady);
}

void EnableObjectsIfRemotePopup::OnDestroy() {
    if (auto* manager = RemoteConfigPopupsManager::Instance())
        manager->OnPopupInfoReady.Remove(this, &EnableObjectsIfRemotePopup::OnPopupInfoReady);
}

void EnableObjectsIfRemotePopup::OnPopupInfoReady() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager) return;
    // One answer is enough: a later raise of the event no longer switches the groups.
    manager->OnPopupInfoReady.Remove(this, &EnableObjectsIfRemotePopup::OnPopupInfoReady);
    bool present = manager->IsPopupInJson(remotePopupName);
    for (auto& go : toDisable)
        if (go) go->SetActive(!present);
    // Runs second, so an object in both lists ends with the state given here.
    for (auto& go : toEnable)
        if (go) go->SetActive(present);
}

void EnableObjectsIfRemotePopup::Validate() const {
    Require(remotePopupName, "remotePopupName");
    RequireItems(toEnable, "toEnable");
    RequireItems(toDisable, "toDisable");
}

}  // namespace Quillomar
