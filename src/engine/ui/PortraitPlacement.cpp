/*
 * Captures the anchored position once on waking, then sets the position again on each late update,
 * overriding other moves.
 */
#include "PortraitPlacement.h"

#include "RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {

void PortraitPlacement::Awake() {
    landscapePosition_ = RectTransform::Of(gameObject())->anchoredPosition();
}

void PortraitPlacement::LateUpdate() {
    // A square screen, say 800 by 800, counts as wide.
    const bool upright = Screen::height() > Screen::width();
    RectTransform::Of(gameObject())
        ->SetAnchoredPosition(upright ? portraitPosition : landscapePosition_);
}

}  // namespace engine
