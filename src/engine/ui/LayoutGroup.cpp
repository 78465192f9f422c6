/*
 * Common tools for layout groups: gathering the active children, storing measured totals,
 * computing aligned start offsets and placing children from the left or top edge.
 */
#include "LayoutGroup.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    // The list is reused, so another call rewrites what an earlier returned reference shows.
    children_.clear();
    if (RectTransform* rect = rectTransform())
        rect->ForEachActiveChild([this](RectTransform* child) { children_.push_back(child); });
    return children_;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    float withPadding = required + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = Along(rectTransform()->rect().size(), axis);
    // Spare room is shifted by the alignment: 400 available, 300 required and padding 10 on both
    // sides leave 80, so an alignment of 0.5 starts at 50.
    float surplus = available - withPadding;
    return (axis == 0 ? padding_.left : padding_.top) +
           surplus * AlignmentOnAxis(childAlignment_, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, Along(child->rect().size(), axis));
}

void LayoutGroup::SetDirty() {
    // Setters may run before the group belongs to an object; then there is no rectangle to flag.
    if (gameObject())
        if (RectTransform* rect = rectTransform()) rect->MarkLayoutDirty();
}

}  // namespace engine
