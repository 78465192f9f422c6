/*
 * Forwards pointer queries to the canvas on the same object, looked up once on waking, and is
 * listed with the event system only between enabling and disabling.
 */
#include "GraphicRaycaster.h"

#include "engine/input/EventSystem.h"
#include "engine/util/Log.h"

namespace engine {

void GraphicRaycaster::Awake() {
    canvas_ = GetComponent<Canvas>();
    if (!canvas_) Log::Warning("GraphicRaycaster on {0} has no canvas", gameObject()->name());
}

void GraphicRaycaster::OnEnable() {
    EventSystem::AddRaycaster(this);
}
void GraphicRaycaster::OnDisable() {
    EventSystem::RemoveRaycaster(this);
}

int GraphicRaycaster::sortOrder() const {
    // Without a canvas it still registers, at order 0, but hits nothing.
    return canvas_ ? canvas_->sortingOrder : 0;
}

GameObject* GraphicRaycaster::Raycast(Vector2 screenPosition) const {
    return canvas_ ? canvas_->Raycast(screenPosition) : nullptr;
}

}  // namespace engine
