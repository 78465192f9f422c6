#pragma once
// A collider's shape in world space: a circle or an oriented box. Points on the outline are
// inside; two shapes that only touch do not overlap.
#include "engine/util/Math.h"

namespace engine {

struct Shape2D {
    enum class Kind { Circle, Box };

    static Shape2D Circle(Vector2 center, float radius);
    static Shape2D Box(Vector2 center, Vector2 halfSize, float degrees);

    bool Contains(Vector2 point) const;
    bool Overlaps(const Shape2D& other) const;
    // Axis-aligned bounds, for the broad phase.
    Vector2 min() const { return center - extent; }
    Vector2 max() const { return center + extent; }

    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0;
    Vector2 halfSize;                  // box: half the size along its own axes
    Vector2 axisX{1, 0}, axisY{0, 1};  // box: unit axes
    Vector2 extent;                    // half the size of the bounds

private:
    // The box's half width along a unit axis.
    float Reach(Vector2 axis) const;
    // The point in the box closest to p.
    Vector2 Closest(Vector2 p) const;
};

}  // namespace engine
