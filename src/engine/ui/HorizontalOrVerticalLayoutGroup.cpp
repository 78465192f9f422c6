/*
 * Lines children up along one axis and aligns each of them separately on the other. Measuring sums
 * the children's sizes along the line and takes the largest across it, storing totals that the
 * layout pass then compares with the real size. That comparison decides whether children shrink
 * towards their minimum, share spare room or are aligned as a block. The totals of an axis must
 * therefore be current before its layout runs.
 */
#include "HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
    Assign(control_[0], width);
    Assign(control_[1], height);
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    Assign(forceExpand_[0], width);
    Assign(forceExpand_[1], height);
}

float HorizontalOrVerticalLayoutGroup::Padding(int axis) const {
    return float(axis == 0 ? padding().horizontal() : padding().vertical());
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform* child, int axis) const {
    ChildSizes s;
    // A child whose size isn't controlled reports its current size as both minimum and preferred,
    // so its slot can't shrink below it.
    if (control_[axis]) {
        s = {LayoutUtility::MinSize(child, axis), LayoutUtility::PreferredSize(child, axis),
             LayoutUtility::FlexibleSize(child, axis)};
    } else {
        float own = Along(child->rect().size(), axis);
        s = {own, own, 0};
    }
    if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const auto& children = CollectChildren();
    float padding = Padding(axis);
    float min = padding, preferred = padding, flexible = 0;
    for (const RectTransform* child : children) {
        ChildSizes s = SizesOf(child, axis);
        if (Across(axis)) {
            min = std::max(min, s.min + padding);
            preferred = std::max(preferred, s.preferred + padding);
            flexible = std::max(flexible, s.flexible);
        } else {
            min += s.min + spacing_;
            preferred += s.preferred + spacing_;
            flexible += s.flexible;
        }
    }
    // The loop adds a spacing after each child; the one after the last is taken off. An empty
    // group asks for its padding alone.
    if (!Across(axis) && !children.empty()) {
        min -= spacing_;
        preferred -= spacing_;
    }
    SetTotals(axis, min, std::max(min, preferred), flexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const auto& children = CollectChildren();
    float size = Along(rectTransform()->rect().size(), axis);
    float alignment = AlignmentOnAxis(childAlignment(), axis);
    if (Across(axis)) {
        float inner = size - Padding(axis);
        for (RectTransform* child : children) {
            ChildSizes s = SizesOf(child, axis);
            // A flexible child may fill the inner room, others stop at their preferred size. With
            // 180 inside, minimum 50 and preferred 120, the room is 180 or 120.
            float room = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, room);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, room);
            } else {
                float own = Along(child->rect().size(), axis);
                SetChildAlongAxis(child, axis, start + (room - own) * alignment);
            }
        }
        return;
    }
    float pos = float(axis == 0 ? padding().left : padding().top);
    float surplus = size - preferredSize(axis);
    float perFlexible = 0;
    if (surplus > 0) {
        // With nothing flexible, the spare room moves the whole line according to the alignment.
        // StartOffset adds the padding itself, so it is subtracted here. Otherwise the room is
        // shared by weight: 100 spare over weights 1 and 3 gives 25 and 75.
        if (flexibleSize(axis) == 0)
            pos = StartOffset(axis, preferredSize(axis) - Padding(axis));
        else
            perFlexible = surplus / flexibleSize(axis);
    }
    // Between the minimum and preferred sizes when the room lies between them.
    float minToPreferred = 0;
    // Totals of 100 and 200 in a size of 150 give 0.5, so each child sits halfway between its two
    // sizes. Equal totals are skipped to avoid dividing by zero.
    if (minSize(axis) != preferredSize(axis))
        minToPreferred = Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(child, axis);
        float childSize = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned within its slot; the next position advances
            // by the slot, not by the child.
            float own = Along(child->rect().size(), axis);
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
