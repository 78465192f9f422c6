#pragma once
// Base of the controls a pointer presses (buttons, toggles): an interactable switch, which the
// canvas groups above share, and the looks of its states: a tint of its target graphic and a
// slight shrink while pressed.
#include "Graphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {

struct ColorBlock {
    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own switch, and that of every canvas group above that counts.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // Tinted by the state; the graphic on the same object unless set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    // Scale while pressed; 1 for none.
    float pressedScale = 0.95f;

    void Awake() override;
    void OnDisable() override;
    // Follows canvas groups that change the interactable state.
    void LateUpdate() override { ApplyLook(); }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    void ApplyLook();

    bool interactable_ = true;
    bool pressed_ = false;
    // The scale before the press shrank it, while it is shrunk.
    bool shrunk_ = false;
    Vector3 restScale_ = Vector3::one();
};

}  // namespace engine
