#pragma once
// A vertical scrolling area: it sits on the visible rectangle, and a drag anywhere on it (its
// buttons included) slides `content`, a child anchored to its top, up and down within the
// content's height. A RectMask beside it hides what is outside. A drag that does not move far
// enough to be a drag leaves the taps to the buttons under it.
#include "RectTransform.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler {
public:
    Ref<RectTransform> content;

    // Canvas units the content is scrolled down from its top; 0 at the top.
    float offset() const;
    // Clamped to what the content's height allows.
    void SetOffset(float offset);
    float maxOffset() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float dragStartOffset_ = 0;
};

}  // namespace engine
