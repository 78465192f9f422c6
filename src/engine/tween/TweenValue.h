#pragma once
// The value a tween animates, whatever its type: four float lanes (a float uses the first, a
// Vector2 two, a Vector3 three, a Color all four), so one interpolation serves every type. The
// lanes are a GCC/Clang vector, so that interpolation is a couple of SIMD instructions.
#include <cmath>
#include <type_traits>

#include "engine/util/Math.h"

namespace engine {

struct TweenValue {
    using Lanes = float __attribute__((vector_size(16)));
    Lanes v = {0, 0, 0, 0};

    static TweenValue Of(float f) { return {Lanes{f, 0, 0, 0}}; }
    static TweenValue Of(Vector2 p) { return {Lanes{p.x, p.y, 0, 0}}; }
    static TweenValue Of(Vector3 p) { return {Lanes{p.x, p.y, p.z, 0}}; }
    static TweenValue Of(Color c) { return {Lanes{c.r, c.g, c.b, c.a}}; }

    template <typename T>
    T As() const {
        if constexpr (std::is_same_v<T, float>)
            return v[0];
        else if constexpr (std::is_same_v<T, Vector2>)
            return {v[0], v[1]};
        else if constexpr (std::is_same_v<T, Vector3>)
            return {v[0], v[1], v[2]};
        else
            return Color{v[0], v[1], v[2], v[3]};
    }

    bool operator==(const TweenValue& o) const {
        return v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2] && v[3] == o.v[3];
    }
};

template <typename T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

inline TweenValue operator+(const TweenValue& a, const TweenValue& b) {
    return {a.v + b.v};
}
inline TweenValue operator-(const TweenValue& a, const TweenValue& b) {
    return {a.v - b.v};
}
inline TweenValue operator*(const TweenValue& a, float s) {
    return {a.v * s};
}

// Written as a(1 - t) + bt so that t = 1 gives exactly b and t = 0 exactly a.
inline TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
    return {a.v * (1 - t) + b.v * t};
}

inline float Distance(const TweenValue& a, const TweenValue& b) {
    TweenValue::Lanes d = b.v - a.v;
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + d[3] * d[3]);
}

}  // namespace engine
