/*
 * Switches a popup's panel between two stored placements by the banner's visibility. The state is
 * read when the popup opens and followed through the manager's event while this component is
 * enabled; both routes go through ChangeMode to Place. The popup subscription lasts from Start to
 * OnDestroy, so a banner change missed while disabled is made up for at the next opening.
 */
#include "CollapsibleBannerPopupAdapter.h"

#include "framework/ads/CollapsibleBannerManager.h"

namespace Quillomar {

void CollapsibleBannerPopupAdapter::PanelRect::Set(engine::RectTransform& rect) const {
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
}

void CollapsibleBannerPopupAdapter::Start() {
    if (popup) popup->OnOpen.Add(this, &CollapsibleBannerPopupAdapter::OnPopupOpen);
}

void CollapsibleBannerPopupAdapter::OnDestroy() {
    if (popup) popup->OnOpen.Remove(this, &CollapsibleBannerPopupAdapter::OnPopupOpen);
}

void CollapsibleBannerPopupAdapter::OnEnable() {
    // If no manager exists yet, nothing subscribes later in this enabled spell, and only openings
    // update the placement.
    if (auto* manager = CollapsibleBannerManager::Instance())
        manager->OnCollapsibleBannerChangedVisibility.Add(
            this, &CollapsibleBannerPopupAdapter::OnCollapsibleBannerChangedVisibility);
}

void CollapsibleBannerPopupAdapter::OnDisable() {
    if (auto* manager = CollapsibleBannerManager::Instance())
        manager->OnCollapsibleBannerChangedVisibility.Remove(
            this, &CollapsibleBannerPopupAdapter::OnCollapsibleBannerChangedVisibility);
}

void CollapsibleBannerPopupAdapter::OnPopupOpen() {
    const auto* manager = CollapsibleBannerManager::Instance();
    // Without a manager the banner counts as hidden and the normal placement is used.
    ChangeMode(manager && manager->isCollapsibleBannerVisible());
}

void CollapsibleBannerPopupAdapter::ChangeMode(bool isCollapsibleBannerVisible) {
    if (isCollapsibleBannerVisible)
        CollapsibleMode();
    else
        NormalMode();
}

void CollapsibleBannerPopupAdapter::Place(const PanelRect& rect, bool collapsed) {
    if (panel) rect.Set(*panel);
    // The two lists get opposite states, and they switch even when the panel is missing. An object
    // in both ends with the state of the collapsed list, which runs second.
    for (const auto& go : normalModeObjects)
        if (go) go->SetActive(!collapsed);
    for (const auto& go : collapsedModeObjects)
        if (go) go->SetActive(collapsed);
}

void CollapsibleBannerPopupAdapter::Validate() const {
    Require(popup, "popup");
    Require(panel, "panel");
    RequireItems(normalModeObjects, "normalModeObjects");
    RequireItems(collapsedModeObjects, "collapsedModeObjects");
}

}  // namespace Quillomar
