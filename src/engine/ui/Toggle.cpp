/*
 * Flips a stored value on clicks and shows or hides its graphic.
 */
#include "Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Done before the event, so listeners already see the new state.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
