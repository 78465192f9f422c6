/*
 * Checks for a RectTransform before the base Awake runs, so the engine's safe-area set-up starts
 * only on an object that has one.
 */
#include "SafeAreaResizer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"

namespace Quillomar::CrossPromo {

void SafeAreaResizer::Awake() {
    if (!gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on {0}",
                           gameObject()->name());
        engine::Destroy(this);
        return;
    }
    SafeArea::Awake();
}

}  // namespace Quillomar::CrossPromo
