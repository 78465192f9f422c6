/*
 * Sizes are spaced evenly in octaves: a width becomes a step on a log scale, and the step is
 * rounded back to whole pixels.
 */
#include "RasterBuckets.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int AtStep(float step) {
    return int(std::lround(std::exp2(step / RasterBuckets::kPerOctave)));
}

}  // namespace

int RasterBuckets::Width(float width, int cap) {
    cap = std::clamp(cap, 1, kMaxSide);
    // With a cap of 98 the nearest step is 159, 99 px, so the loop steps down to 158, 96 px.
    float step = std::round(std::log2(std::clamp(width, 1.0f, float(cap))) * kPerOctave);
    while (step > 0 && AtStep(step) > cap) --step;
    return std::max(AtStep(step), 1);
}

int RasterBuckets::Cap(Vector2 view) {
    float side = std::max(view.x, view.y);
    if (side <= 0) return kMaxSide;
    return Width(float(kMaxSide), int(side * kViewShare));
}

int RasterBuckets::StandIn(int width) {
    return width <= 64 ? width : Width(width / 4.0f);
}

}  // namespace engine
