#pragma once
// Moves a popup's panel out of the way while a collapsible banner is on screen, and switches
// the objects that belong to either placement.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/Popup.h"

namespace Quillomar {

class CollapsibleBannerPopupAdapter : public engine::Component {
public:
    // A placement of the panel.
    struct PanelRect {
        engine::Vector2 anchoredPosition, sizeDelta, anchorMin, anchorMax;
        void Set(engine::RectTransform& rect) const;
    };

    // Scene data.
    engine::Ref<Popup> popup;
    engine::Ref<engine::RectTransform> panel;
    PanelRect normalPanelRect, collapsedPanelRect;
    std::vector<engine::Ref<engine::GameObject>> normalModeObjects, collapsedModeObjects;

    void NormalMode() { Place(normalPanelRect, false); }
    void CollapsibleMode() { Place(collapsedPanelRect, true); }
    void ChangeMode(bool isCollapsibleBannerVisible);
    void OnPopupOpen();
    void OnCollapsibleBannerChangedVisibility(bool isCollapsibleBannerVisible) {
        ChangeMode(isCollapsibleBannerVisible);
    }
    void Validate() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Place(const PanelRect& rect, bool collapsed);
};

}  // namespace Quillomar
