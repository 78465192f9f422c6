/*
 * Makes two recursive walks over the active rectangles under a root, finishing x before starting
 * y. Measuring handles children before the node that holds them, placing handles the node before
 * its children, and components that are not active and enabled are passed over.
 */
#include "LayoutRebuilder.h"

#include "ContentSizeFitter.h"
#include "ILayoutElement.h"
#include "LayoutGroup.h"
#include "RectTransform.h"

namespace engine {

namespace {
bool Running(const Component* c) {
    return c && c->isActiveAndEnabled();
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInput(root, axis);
        SetLayout(root, axis);
    }
}

void LayoutRebuilder::CalculateInput(RectTransform* node, int axis) {
    node->ForEachActiveChild([axis](RectTransform* child) { CalculateInput(child, axis); });
    for (auto& c : node->gameObject()->components()) {
        if (c->destroyPending() || !c->isActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(c.get()))
            element->CalculateLayoutInput(axis);
    }
    // Runs once the node's own elements have measured and before its parent's do, so the parent
    // measures a box that is already fitted.
    if (auto* fitter = node->GetComponent<ContentSizeFitter>(); Running(fitter)) fitter->Fit(axis);
}

void LayoutRebuilder::SetLayout(RectTransform* node, int axis) {
    if (auto* group = node->GetComponent<LayoutGroup>(); Running(group)) group->SetLayout(axis);
    node->ForEachActiveChild([axis](RectTransform* child) { SetLayout(child, axis); });
}

}  // namespace engine
