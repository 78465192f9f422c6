/*
 * Stateless helpers for transforms, rectangles and waits. Pointer arguments are used without a
 * null check, so callers must pass live objects.
 */
#include "Utility.h"

#include "engine/input/EventSystem.h"

namespace Quillomar {

void Utility::DestroyAllChildren(engine::Transform* parent) {
    for (engine::Transform* child : parent->children()) engine::Destroy(child->gameObject());
}

// Built from the viewport's opposite corners (0,0) and (1,1): world points (-4,-3) and (4,3) give
// origin (-4,-3) and size 8 by 6.
engine::Rect Utility::CameraWorldRect(const engine::Camera* camera) {
    engine::Vector3 a = camera->ViewportToWorldPoint({0, 0, 0});
    engine::Vector3 b = camera->ViewportToWorldPoint({1, 1, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

engine::Rect Utility::ToWorldRect(const engine::RectTransform* screenRect) {
    engine::Vector3 corners[4];
    screenRect->GetWorldCorners(corners);
    engine::Rect r = screenRect->rect();
    engine::Vector3 scale = screenRect->transform()->lossyScale();
    // A 200 by 100 rectangle at scale 0.5 becomes 100 by 50 world units.
    return {corners[0].x, corners[0].y, r.width * scale.x, r.height * scale.y};
}

// Looks at direct children only; null when each is active or there are none.
engine::Transform* Utility::GetFirstInactiveChildren(engine::Transform* trParent) {
    for (engine::Transform* child : trParent->children())
        if (!child->gameObject()->activeSelf()) return child;
    return nullptr;
}

bool Utility::IsOverGUI() {
    return engine::EventSystem::IsPointerOverUI();
}

engine::Routine Utility::WaitForAnimation(engine::Animator* animator) {
    co_await engine::Seconds(animator->GetCurrentStateLength());
}

engine::Routine Utility::CallAfterFrames(int frameCount, std::function<void()> fn) {
    // A count of 0 or less skips the wait.
    if (frameCount > 0) co_await engine::Frames(frameCount);
    fn();
}

}  // namespace Quillomar
