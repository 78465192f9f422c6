/*
 * Computes a drag threshold in pixels from the screen's density and writes it to the static
 * EventSystem setting, on Awake if asked.
 */
#include "AdaptingEventSystemDragThreshold.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/input/EventSystem.h"

namespace Quillomar::CrossPromo {

void AdaptingEventSystemDragThreshold::Awake() {
    if (runOnAwake) UpdatePixelDrag(engine::Screen::dpi());
}

// With the defaults 8 and 100, a 160 dpi screen gives 12.8, rounded to 13.
float AdaptingEventSystemDragThreshold::PixelDrag(float referencePixelDrag, float screenDpi,
                                                  float referenceDPI) {
    // Avoids dividing by zero; the reference drag is then used unscaled.
    if (referenceDPI <= 0) return referencePixelDrag;
    // The default rounding mode rounds halves to the even neighbour.
    return std::nearbyint(referencePixelDrag * screenDpi / referenceDPI);
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
    engine::EventSystem::dragThreshold = PixelDrag(referencePixelDrag, screenDpi, referenceDPI);
}

}  // namespace Quillomar::CrossPromo
