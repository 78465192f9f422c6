/*
 * Scrolls by writing the content's anchored y, which also serves as the stored position. A drag is
 * worked out from its starting offset and the pointer's total travel, so movement clamped at an
 * end does not build up an error.
 */
#include "ScrollRect.h"

#include <algorithm>

namespace engine {

float ScrollRect::offset() const {
    return content ? content->anchoredPosition().y : 0;
}

float ScrollRect::maxOffset() const {
    auto* view = RectTransform::Of(gameObject());
    if (!content || !view) return 0;
    return std::max(0.f, content->rect().height - view->rect().height);
}

void ScrollRect::SetOffset(float offset) {
    if (!content) return;
    Vector2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x, std::clamp(offset, 0.f, maxOffset())});
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    float scale = transform()->lossyScale().y;
    float moved = scale != 0 ? (e.screenPosition.y - e.pressScreenPosition.y) / scale : 0;
    // Taking off the travel so far avoids a jump: at offset 100 after 8 units the base is 92, and
    // a drag event at the same point gives 100 again.
    dragStartOffset_ = offset() - moved;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    float scale = transform()->lossyScale().y;
    if (scale == 0) return;
    SetOffset(dragStartOffset_ + (e.screenPosition.y - e.pressScreenPosition.y) / scale);
}

}  // namespace engine
