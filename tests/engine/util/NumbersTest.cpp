/*
 * Checks number and text conversion both ways. ParseNumber gives an empty optional unless the
 * whole text is a number the type can hold; ParseFinite also refuses infinities and NaN and writes
 * its target only on success. ToText gives a short text that ParseNumber must read back to the
 * identical value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/util/Format.h"
#include "engine/util/Numbers.h"

namespace engine {
namespace {

TEST(Numbers, ParsesTheWholeTextOrNothing) {
    struct Case {
        const char* text;
        std::optional<float> want;
    };
    // An empty want means refused, which differs from a parsed 0. A leading space, a plus sign, a
    // decimal comma and a value too large for float are all refused.
    const Case cases[] = {
        {"1.5", 1.5f}, {"-0.25", -0.25f}, {"1e3", 1000.0f}, {"7", 7.0f}, {".5", 0.5f},
        {"", {}},      {"abc", {}},       {"1.5x", {}},     {" 1", {}},  {"+1", {}},
        {"1,5", {}},   {"1e999", {}},     {"-", {}},        {"1e", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber<float>(c.text), c.want) << c.text;

    EXPECT_EQ(ParseNumber<int>("-42"), -42);
    // 2^31 is one more than the largest 32-bit int: refused, neither wrapped nor clamped.
    EXPECT_EQ(ParseNumber<int>("2147483648"), std::nullopt);
    EXPECT_EQ(ParseNumber<int>("4.5"), std::nullopt);
    EXPECT_EQ(ParseNumber<double>("0.1"), 0.1);
    EXPECT_EQ(ParseNumber<double>("1e308"), 1e308);
    EXPECT_EQ(ParseNumber<double>("1e309"), std::nullopt);
}

TEST(Numbers, FiniteRefusesInfinityAndNanAndKeepsTheOldValue) {
    // Shared by all the rounds, so one stray write would show in the later ones too.
    double seconds = 3;
    for (const char* text : {"inf", "-inf", "nan", "infinity", "x"}) {
        EXPECT_FALSE(ParseFinite(text, seconds)) << text;
        EXPECT_EQ(seconds, 3) << text;
    }
    // ParseNumber itself accepts "inf"; only ParseFinite turns it down.
    EXPECT_TRUE(std::isinf(*ParseNumber<double>("inf")));
    EXPECT_TRUE(ParseFinite("2.5", seconds));
    EXPECT_EQ(seconds, 2.5);
}

// The text is pinned: saved preferences and logs read the same whatever library wrote them.
TEST(Numbers, ShortestTextIsPinnedAndReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case doubles[] = {{0.1, "0.1"},
                            {2, "2"},
                            {1e20, "1e+20"},
                            {-0.0015, "-0.0015"},
                            {1.0 / 3, "0.3333333333333333"},
                            {5e-324, "5e-324"},
                            {123456789, "123456789"}};
    for (const auto& c : doubles) {
        EXPECT_EQ(ToText(c.value), c.text);
        // Exact equality, down to 5e-324, the smallest positive double.
        EXPECT_EQ(ParseNumber<double>(ToText(c.value)), c.value) << c.text;
    }
    const float floats[] = {0.1f, 1.0f / 3, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), -7.25f};
    for (float f : floats) EXPECT_EQ(ParseNumber<float>(ToText(f)), f) << ToText(f);
    // A float needs only the digits that tell it from its neighbours: eight here, against sixteen
    // for the double 1.0 / 3 above.
    EXPECT_EQ(ToText(1.0f / 3), "0.33333334");
    EXPECT_EQ(ToText(std::numeric_limits<float>::max()), "3.4028235e+38");
}

}  // namespace
}  // namespace engine
