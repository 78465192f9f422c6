/*
 * Maps a tween's progress to its eased value without any state. EaseValue is the way in: it
 * settles everything at or beyond the ends itself and leaves the inside to EaseCurve, which picks
 * one formula per curve. Back and elastic curves leave the range 0 to 1 on their way, so callers
 * must cope with values outside it.
 */
#pragma once
// Easing curves: progress in [0, 1] to eased progress, Robert Penner's equations. Every curve is
// exactly 0 at 0 and exactly 1 at 1, so a tween lands on its end value.
#include <cmath>
#include <cstdint>

#include "engine/util/Math.h"

namespace engine {

// clang-format off
enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Used when a tween sets none.
constexpr Ease kDefaultEase = Ease::OutQuad;

namespace ease_detail {

// Makes the back curves overshoot by about a tenth of the distance.
constexpr float kBackOvershoot = 1.70158f;
// The length of one swing, as a share of the tween's whole progress.
constexpr float kElasticPeriod = 0.3f;

inline float OutBounce(float t) {
    // k is w squared, so the first arc reaches exactly 1 at t = 1 / w. Each later arc is the same
    // parabola moved to its own middle and raised to touch 1 at both edges: t = 0.5 falls in the
    // second and gives 0.765625.
    constexpr float k = 7.5625f, w = 2.75f;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) return t -= 1.5f / w, k * t * t + 0.75f;
    if (t < 2.5f / w) return t -= 2.25f / w, k * t * t + 0.9375f;
    return t -= 2.625f / w, k * t * t + 0.984375f;
}

// The elastic wave around t - 1 (in) with amplitude 1 and the given period.
inline float ElasticWave(float t, float period) {
    // A quarter period of shift makes the wave exactly -1 at t = 0, which is what lets the curves
    // below end on 1 and meet at one half.
    float s = period / 4;
    return std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period);
}

}  // namespace ease_detail

// The curve inside (0, 1); EaseValue also pins both ends.
[[gnu::always_inline]] inline float EaseCurve(Ease ease, float t) {
    using namespace ease_detail;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return t -= 1, t * t * t + 1;
        case Ease::InOutCubic:
            // The in-out curves of this shape double t, run the in-curve at half height, then a
            // shifted out-curve: t = 0.75 becomes 1.5, then -0.5, and gives 0.9375.
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            return t -= 2, 0.5f * (t * t * t + 2);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return t -= 1, 1 - t * t * t * t;
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            return t -= 2, -0.5f * (t * t * t * t - 2);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return t -= 1, t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            return t -= 2, 0.5f * (t * t * t * t * t + 2);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InExpo:
            // At t = 0 this is 2^-10, about 0.001, and not 0: one reason why EaseValue pins the
            // ends.
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            t *= 2;
            if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
        case Ease::InCirc:
            // Beyond t = 1 the root would be of a negative number, so t must stay in range.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return t -= 1, std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            return t -= 2, 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InBack: {
            constexpr float s = kBackOvershoot;
            // Dips to about -0.1 near t = 0.42 before rising to 1.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            constexpr float s = kBackOvershoot;
            return t -= 1, t * t * ((s + 1) * t + s) + 1;
        }
        case Ease::InOutBack: {
            // The larger factor makes up for each half being drawn at half height, so the
            // overshoot stays about a tenth.
            constexpr float s = kBackOvershoot * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            return t -= 2, 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }
        case Ease::InElastic:
            // The wave ends on -1, so it is negated to end on 1.
            return -ElasticWave(t - 1, kElasticPeriod);
        case Ease::OutElastic:
            // The mirror of the in-curve: 2^(-10 t) sin((t - s) 2 pi / p) + 1.
            return std::pow(2.0f, -10 * t) *
                       std::sin((t - kElasticPeriod / 4) * (2 * kPi) / kElasticPeriod) +
                   1;
        case Ease::InOutElastic: {
            constexpr float p = kElasticPeriod * 1.5f;
            // Progress now runs from -1 to 1. At 0 the wave is -1, and both halves give 0.5.
            t = 2 * t - 1;
            if (t < 0) return -0.5f * ElasticWave(t, p);
            return 0.5f * std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * kPi) / p) + 1;
        }
        case Ease::InBounce:
            // The out-curve run backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t))
                            : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value that is no enumerator, which then eases linearly.
    return t;
}

[[gnu::always_inline]] inline float EaseValue(Ease ease, float t) {
    // Progress outside the range is held at the nearer end.
    return t <= 0 ? 0 : t >= 1 ? 1 : EaseCurve(ease, t);
}

}  // namespace engine
