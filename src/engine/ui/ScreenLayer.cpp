/*
 * Stays registered as an overlay for its whole lifetime, but draws and takes presses only while it
 * is up. SetUp creates and destroys the object that covered presses land on; TakeTap polls the
 * mouse and pairs a press with its release through pressedAt_.
 */
#include "ScreenLayer.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace engine {

ScreenLayer::ScreenLayer(std::function<void()> draw, std::function<bool(Vector2)> covers,
                         int sortOrder)
    : draw_(std::move(draw)), covers_(std::move(covers)), sortOrder_(sortOrder) {
    Renderer::AddOverlay(this);
}

ScreenLayer::~ScreenLayer() {
    // Lowering the layer also takes it out of the event system, which must not keep a pointer to
    // it.
    SetUp(false);
    Renderer::RemoveOverlay(this);
}

void ScreenLayer::SetUp(bool up) {
    if (up == up_) return;
    up_ = up;
    pressedAt_.reset();
    if (!up) {
        EventSystem::RemoveRaycaster(this);
        Destroy(catcher_);
        catcher_.Reset();
        return;
    }
    auto* catcher = GameObject::Create("SdkScreen");
    DontDestroyOnLoad(catcher);
    catcher_ = catcher;
    EventSystem::AddRaycaster(this);
}

std::optional<ScreenLayer::Tap> ScreenLayer::TakeTap() {
    if (!up_) return std::nullopt;
    Vector2 at = Input::mousePosition().xy();
    // A new press outside the covered part drops an older one, so its release is not reported as a
    // tap.
    if (Input::GetMouseButtonDown(0)) pressedAt_.reset();
    if (Input::GetMouseButtonDown(0) && covers_(at)) pressedAt_ = at;
    if (!Input::GetMouseButtonUp(0) || !pressedAt_) return std::nullopt;
    // The release point may lie outside the covered part.
    Tap tap{*pressedAt_, at};
    pressedAt_.reset();
    return tap;
}

void ScreenLayer::Draw() {
    if (up_) draw_();
}

GameObject* ScreenLayer::Raycast(Vector2 screen) const {
    return covers_(screen) ? catcher_.get() : nullptr;
}

}  // namespace engine
