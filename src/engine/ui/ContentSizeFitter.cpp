/*
 * Applies the fit modes kept for each axis. Changing a mode only flags the layout; the resize
 * comes when Fit reads sizes measured earlier and writes the minimum or preferred one to the
 * rectangle.
 */
#include "ContentSizeFitter.h"

#include "LayoutRebuilder.h"
#include "LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
    if (fit_[axis] == mode) return;
    fit_[axis] = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

void ContentSizeFitter::Fit(int axis) {
    auto* rect = GetComponent<RectTransform>();
    // An unconstrained axis keeps the size it has, so fitting the height alone leaves the width
    // untouched.
    if (!rect || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis)
                                                : LayoutUtility::PreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::CalculateInput(rect, 0);
}

void ContentSizeFitter::SetLayoutVertical() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::CalculateInput(rect, 1);
}

}  // namespace engine
