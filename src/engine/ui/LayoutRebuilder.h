#pragma once
// Runs the layout of a rectangle's subtree: layout input deepest first (size fitters resize as
// soon as their content is measured, so boxes settle before the boxes that hold them), then
// layout groups place their children from the top; x first, then y, which may depend on the
// widths (wrapped text).

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform* root);
    // Layout input along an axis for the subtree, fitting the size fitters in it.
    static void CalculateInput(RectTransform* node, int axis);
    static void SetLayout(RectTransform* node, int axis);
};

}  // namespace engine
