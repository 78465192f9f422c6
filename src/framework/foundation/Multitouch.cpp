/*
 * Applies the scene's setting to the engine's input in Awake.
 */
#include "Multitouch.h"

#include "engine/input/Input.h"

namespace Quillomar {

void Multitouch::Awake() {
    engine::Input::SetMultiTouchEnabled(_multiTouchEnabled);
}

}  // namespace Quillomar
