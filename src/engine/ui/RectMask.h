#pragma once
// Clips what lies below it to its rectangle's screen bounds, in drawing and for the pointer:
// the visible area of a scrolling list.
#include "RectTransform.h"
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
public:
    void Awake() override { RectTransform::Of(gameObject()); }
    // Screen bounds of the visible area.
    Rect clipRect() const { return GetComponent<RectTransform>()->ScreenRect(); }
};

}  // namespace engine
