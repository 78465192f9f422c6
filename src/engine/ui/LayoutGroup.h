#pragma once
// Base of the components that place the active children of their rectangle. The canvas runs
// them when something below it changed: first every CalculateLayoutInput (deepest first), then
// SetLayout from the top, x before y. Children are placed from the top-left corner.
#include <vector>

#include "ILayoutElement.h"
#include "RectTransform.h"
#include "TextAnchor.h"
#include "engine/core/Component.h"

namespace engine {

// Inner margins in pixels.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding) { Assign(padding_, padding); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor anchor) { Assign(childAlignment_, anchor); }

    void Awake() override { RectTransform::Of(gameObject()); }
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    float minSize(int axis) const override { return totalMin_[axis]; }
    float preferredSize(int axis) const override { return totalPreferred_[axis]; }
    float flexibleSize(int axis) const override { return totalFlexible_[axis]; }
    // Places the children along an axis, from their layout input.
    virtual void SetLayout(int axis) = 0;

protected:
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    // The active children with a rectangle, in order; refilled by each layout step.
    const std::vector<RectTransform*>& CollectChildren();
    void SetTotals(int axis, float min, float preferred, float flexible);
    // Offset from the start edge (left or top) of content `required` long without padding.
    float StartOffset(int axis, float required) const;
    // Anchors the child to the top-left and places it `pos` from that edge, `size` long.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    // The same, keeping the child's own size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    void SetDirty();
    template <typename T>
    void Assign(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::vector<RectTransform*> children_;
};

}  // namespace engine
