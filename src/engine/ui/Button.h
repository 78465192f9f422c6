#pragma once
// A control that raises `onClick` when the pointer is pressed and released on it.
#include "Selectable.h"
#include "engine/core/Event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override { Press(); }
    // What a click does: raises `onClick` if the button is enabled and interactable.
    void Press();
};

}  // namespace engine
