/*
 * Gates pointer clicks and direct Press calls alike on the button's current state.
 */
#include "Button.h"

namespace engine {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
