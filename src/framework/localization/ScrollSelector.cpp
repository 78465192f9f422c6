#include "ScrollSelector.h"

#include "engine/util/Log.h"

namespace Quillomar {

void ScrollSelector::Awake() {
    if (!scroll) {
        engine::Log::Warning("[ScrollSelector.Awake] {0} has no panel list", gameObject()->name());
        return;
    }
    scroll->onPageChanged.Add(this, &ScrollSelector::PanelCentered);
}

void ScrollSelector::OnDestroy() {
    if (scroll) scroll->onPageChanged.Remove(this, &ScrollSelector::PanelCentered);
}

}  // namespace Quillomar
