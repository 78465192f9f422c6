#pragma once
// The layout sizes of an object: the largest that its enabled layout elements ask for.

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float MinSize(const RectTransform* rect, int axis);
    // Never below the minimum.
    static float PreferredSize(const RectTransform* rect, int axis);
    static float FlexibleSize(const RectTransform* rect, int axis);
};

}  // namespace engine
