/*
 * Builds circles and turned boxes and tests them for points and overlaps. The factories work out
 * the box axes and the extent once, so changing a size afterwards would leave the extent stale.
 * Contains counts the edge as inside, but Overlaps is strict: shapes that only touch do not
 * overlap.
 */
#include "Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float LengthSquared(Vector2 v) {
    return Dot(v, v);
}
}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    s.extent = {radius, radius};
    return s;
}

Shape2D Shape2D::Box(Vector2 center, Vector2 halfSize, float degrees) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfSize = halfSize;
    s.axisX = RotateZ(Vector3(1, 0), degrees).xy();
    s.axisY = {-s.axisX.y, s.axisX.x};
    s.extent = {s.Reach({1, 0}), s.Reach({0, 1})};
    return s;
}

float Shape2D::Reach(Vector2 axis) const {
    return halfSize.x * std::fabs(Dot(axisX, axis)) + halfSize.y * std::fabs(Dot(axisY, axis));
}

// Clamps in the box's own axes; a point inside comes back as itself, up to rounding.
Vector2 Shape2D::Closest(Vector2 p) const {
    Vector2 d = p - center;
    float x = std::clamp(Dot(d, axisX), -halfSize.x, halfSize.x);
    float y = std::clamp(Dot(d, axisY), -halfSize.y, halfSize.y);
    return center + axisX * x + axisY * y;
}

bool Shape2D::Contains(Vector2 point) const {
    if (kind == Kind::Circle) return LengthSquared(point - center) <= radius * radius;
    Vector2 d = point - center;
    return std::fabs(Dot(d, axisX)) <= halfSize.x && std::fabs(Dot(d, axisY)) <= halfSize.y;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        float r = radius + o.radius;
        return LengthSquared(o.center - center) < r * r;
    }
    // Swapped so that the box is `this`, which the next branch needs for Closest.
    if (kind == Kind::Circle) return o.Overlaps(*this);
    if (o.kind == Kind::Circle)
        return LengthSquared(o.center - Closest(o.center)) < o.radius * o.radius;
    // Separating axes: the two boxes' own axes.
    Vector2 d = o.center - center;
    for (Vector2 axis : {axisX, axisY, o.axisX, o.axisY})
        if (std::fabs(Dot(d, axis)) >= Reach(axis) + o.Reach(axis)) return false;
    return true;
}

}  // namespace engine
