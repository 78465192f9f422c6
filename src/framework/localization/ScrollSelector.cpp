/*
 * Connects the scroll's page event to the derived class's PanelCentered from Awake until
 * OnDestroy; without a scroll both do nothing.
 */
#include "ScrollSelector.h"

namespace Quillomar {

void ScrollSelector::Awake() {
    if (!scroll) return;  // reported by Validate
    scroll->onPageChanged.Add(this, &ScrollSelector::PanelCentered);
}

void ScrollSelector::OnDestroy() {
    if (scroll) scroll->onPageChanged.Remove(this, &ScrollSelector::PanelCentered);
}

void ScrollSelector::Validate() const {
    Require(scroll, "scroll");
}

}  // namespace Quillomar
