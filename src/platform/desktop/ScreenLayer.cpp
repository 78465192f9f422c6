/*
 * Stays registered as an overlay for its whole life, while SetUp decides whether it draws and
 * catches presses; TakeTap then pairs a press with its release.
 */
#include "ScreenLayer.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace platform {

ScreenLayer::ScreenLayer(std::function<void()> draw, std::function<bool(engine::Vector2)> covers)
    : draw_(std::move(draw)), covers_(std::move(covers)) {
    engine::Renderer::AddOverlay(this);
}

ScreenLayer::~ScreenLayer() {
    // Unregisters the raycaster and destroys the catcher if the layer is still up, so the event
    // system keeps no pointer to a dead layer.
    SetUp(false);
    engine::Renderer::RemoveOverlay(this);
}

void ScreenLayer::SetUp(bool up) {
    if (up == up_) return;
    up_ = up;
    // A press begun before the change must not finish as a tap after it.
    pressedAt_.reset();
    if (!up) {
        engine::EventSystem::RemoveRaycaster(this);
        engine::Destroy(catcher_);
        catcher_.Reset();
        return;
    }
    auto* catcher = engine::GameObject::Create("SdkScreen");
    engine::DontDestroyOnLoad(catcher);
    catcher_ = catcher;
    engine::EventSystem::AddRaycaster(this);
}

std::optional<ScreenLayer::Tap> ScreenLayer::TakeTap() {
    if (!up_) return std::nullopt;
    engine::Vector2 at = engine::Input::mousePosition().xy();
    // A new press drops the old one first, so a press outside the covered part never pairs with an
    // earlier start.
    if (engine::Input::GetMouseButtonDown(0)) pressedAt_.reset();
    if (engine::Input::GetMouseButtonDown(0) && covers_(at)) pressedAt_ = at;
    if (!engine::Input::GetMouseButtonUp(0) || !pressedAt_) return std::nullopt;
    Tap tap{*pressedAt_, at};
    pressedAt_.reset();
    return tap;
}

void ScreenLayer::Draw() {
    if (up_) draw_();
}

engine::GameObject* ScreenLayer::Raycast(engine::Vector2 screen) const {
    return covers_(screen) ? catcher_.get() : nullptr;
}

}  // namespace platform
