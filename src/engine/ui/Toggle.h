#pragma once
// A switch flipped by a click. Its graphic (a check mark) shows while it is on; every change
// raises `onValueChanged` with the new value.
#include "Selectable.h"
#include "engine/core/Event.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    // Shown while on.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override { ShowState(); }
    void OnPointerClick(PointerEventData& e) override;

private:
    void ShowState();

    bool isOn_ = true;
};

}  // namespace engine
