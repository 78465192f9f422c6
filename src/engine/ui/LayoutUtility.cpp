/*
 * Folds the sizes reported by an object's running layout elements into one maximum per query. The
 * queries differ in which size they read, and the preferred one also takes in the minimum.
 */
#include "LayoutUtility.h"

#include <algorithm>

#include "ILayoutElement.h"
#include "RectTransform.h"

namespace engine {

namespace {
template <typename F>
float Largest(const RectTransform* rect, F size) {
    // Starting from 0 gives 0 for an object without elements and ignores negative answers.
    float best = 0;
    for (auto& c : rect->gameObject()->components()) {
        if (c->destroyPending() || !c->isActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<const ILayoutElement*>(c.get()))
            best = std::max(best, size(*element));
    }
    return best;
}
}  // namespace

float LayoutUtility::MinSize(const RectTransform* rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) { return e.minSize(axis); });
}

float LayoutUtility::PreferredSize(const RectTransform* rect, int axis) {
    // A minimum of 80 from one element beats a preferred size of 50 from another.
    return std::max(MinSize(rect, axis), Largest(rect, [axis](const ILayoutElement& e) {
                        return e.preferredSize(axis);
                    }));
}

float LayoutUtility::FlexibleSize(const RectTransform* rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); });
}

}  // namespace engine
