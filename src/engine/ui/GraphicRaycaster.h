#pragma once
// The pointer's way into a canvas: registered with the event system while enabled, it answers
// with the topmost raycast target of the canvas under the point, at the canvas's sorting
// order. Switching it off is the canvas's input switch: presses pass to what lies below.
#include "Canvas.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class GraphicRaycaster : public Component, public PointerRaycaster {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int sortOrder() const override;
    bool raycastEnabled() const override { return isActiveAndEnabled(); }
    GameObject* Raycast(Vector2 screenPosition) const override;

private:
    Ref<Canvas> canvas_;
};

}  // namespace engine
