#pragma once
// Settings for every graphic and selectable below it: an alpha that multiplies theirs, whether
// their buttons and toggles are interactable, and whether they can be hit by the pointer.
// Groups above count too, unless `ignoreParentGroups`.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The alpha that applies below it, given the alpha from the groups above.
    float EffectiveAlpha(float above) const { return ignoreParentGroups ? alpha : alpha * above; }
};

}  // namespace engine
