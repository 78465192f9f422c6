/*
 * Checks the easing functions in three ways: against known values, at their ends, and against each
 * other. The known points pin the shape of the curves, and the other two tests walk the enum by
 * number. They therefore depend on its order: Linear first, then In, Out and InOut of one family
 * after another, with InOutBounce last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownPointsOfTheStandardCurves) {
    // In-out curves are sampled at 0.25 or 0.75 to reach one half of their formula: InOutBounce at
    // 0.25 is half of InBounce at 0.5, 0.234375 / 2 = 0.1171875.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},  // 0.25 (2.70158 * 0.5 - 1.70158)
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutElastic, 0.5f, 1.015625f},  // 2^-5 sin(5 pi / 6) + 1
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 2e-6)
            << "ease " << int(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
        auto ease = Ease(e);
        // Exact equality matters at the ends. The plain exponential formula gives 2^-10 at 0, not
        // 0, so such a curve needs its ends handled apart.
        EXPECT_EQ(EaseValue(ease, 0), 0.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1), 1.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "past the end stays at the end, " << e;
        // In-out curves are point-symmetric about the middle.
        if (e != 0 && (e - 1) % 3 == 2) {
            // With Linear at 0, each family takes three numbers, so (e - 1) % 3 == 2 picks the
            // in-out curves, such as e = 3.
            EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-6) << e;
            EXPECT_NEAR(EaseValue(ease, 0.3f) + EaseValue(ease, 0.7f), 1.0f, 1e-5) << e;
        }
    }
}

TEST(Ease, OutCurvesMirrorTheirInCurves) {
    // Steps of 3 visit the In curves, and in + 1 is the matching Out curve. For the quadratic pair
    // at 0.1 this is 1 - 0.9 * 0.9 = 0.19.
    for (int in = int(Ease::InQuad); in <= int(Ease::InBounce); in += 3) {
        for (float t : {0.1f, 0.35f, 0.8f})
            EXPECT_NEAR(EaseValue(Ease(in + 1), t), 1 - EaseValue(Ease(in), 1 - t), 1e-5)
                << "ease " << in << " at " << t;
    }
}

}  // namespace
