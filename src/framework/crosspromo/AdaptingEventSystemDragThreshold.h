#pragma once
// Scales the pointer's drag threshold with the screen's density, so that a finger has to travel
// the same distance on every screen before a press becomes a drag.
#include "engine/core/Component.h"

namespace Quillomar::CrossPromo {

class AdaptingEventSystemDragThreshold : public engine::Component {
public:
    float referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnAwake = true;

    void UpdatePixelDrag(float screenDpi);
    // referencePixelDrag x dpi / referenceDPI, rounded half to even.
    static float PixelDrag(float referencePixelDrag, float screenDpi, float referenceDPI);

protected:
    void Awake() override;
};

}  // namespace Quillomar::CrossPromo
