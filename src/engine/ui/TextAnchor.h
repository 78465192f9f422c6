#pragma once
// Where content sits in a box: the alignment of texts and of a layout group's children.

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 of the free space along an axis: x from the left, y from the top.
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int index = static_cast<int>(anchor);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

}  // namespace engine
