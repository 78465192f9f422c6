#pragma once
// The widths vector art is rasterised at: a bounded set (24 a octave, so any width is within
// 1.5 % of one, which a software target draws 1:1), capped relative to the view, since a drawing
// wider than that is mostly off screen and what shows would cost more memory than it is worth.
#include "engine/util/Math.h"

namespace engine {

class RasterBuckets {
public:
    static constexpr float kPerOctave = 24;
    // The cap: this share of the view's longer side (2048 px in a 1280x720 view).
    static constexpr float kViewShare = 1.6f;
    static constexpr int kMaxSide = 4096;

    // The bucket nearest `width`, none wider than `cap`.
    static int Width(float width, int cap = kMaxSide);
    // The widest bucket worth having in a view this large.
    static int Cap(Vector2 view);
    // A smaller bucket drawn while `width` is made, when a drawing has nothing to show yet: a
    // quarter as wide, a sixteenth of the work.
    static int StandIn(int width);
};

}  // namespace engine
