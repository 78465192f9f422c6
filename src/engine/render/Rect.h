#pragma once
// An axis-aligned rectangle: its bottom-left corner and its size.
#include "engine/util/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // The point at normalized coordinates (0..1 from the bottom-left corner).
    constexpr Vector2 At(Vector2 normalized) const {
        return {x + width * normalized.x, y + height * normalized.y};
    }
};

}  // namespace engine
