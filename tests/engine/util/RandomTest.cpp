#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/util/Random.h"
#include "engine/util/RandomStream.h"

namespace engine {
namespace {

// Values from an independent implementation of splitmix64 and xoshiro256**: a change of
// generator or of range mapping changes every replay and every seeded test.
TEST(RandomTest, SeedPinsTheSameNumbersOnEveryPlatform) {
    Random::Seed(0);
    const uint64_t raw[] = {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0,
                            0x6aa594f1262d2d2c};
    for (uint64_t expected : raw) EXPECT_EQ(Random::Next(), expected);

    Random::Seed(42);
    std::vector<int> dice;
    // The upper end is excluded, so Range(1, 7) is a six-sided die.
    for (int i = 0; i < 10; ++i) dice.push_back(Random::Range(1, 7));
    EXPECT_EQ(dice, (std::vector<int>{1, 3, 5, 6, 6, 5, 5, 6, 5, 4}));

    Random::Seed(7);
    std::vector<int> wide;
    for (int i = 0; i < 5; ++i) wide.push_back(Random::Range(-1000, 1000));
    EXPECT_EQ(wide, (std::vector<int>{401, -443, 679, 962, 981}));
}

// Interleaves the four kinds of draw, so a kind that used up a varying amount of generator state
// would shift everything after it.
std::vector<double> MixedDraws() {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        // Dropping 11 of the 64 bits leaves 53, which a double holds exactly; otherwise two
        // different draws could compare equal.
        draws.push_back(double(Random::Next() >> 11));
        draws.push_back(Random::Range(-5, 100));
        draws.push_back(Random::Range(-2.5f, 7.0f));
        draws.push_back(Random::Value());
    }
    return draws;
}

TEST(RandomTest, ReseedingRepeatsTheWholeSequence) {
    Random::Seed(123456789);
    const auto first = MixedDraws();
    Random::Seed(123456789);
    EXPECT_EQ(MixedDraws(), first);
    Random::Seed(123456790);
    EXPECT_NE(MixedDraws(), first);
}

TEST(RandomTest, IntRangeStaysInBoundsAndReachesEveryValue) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 1},
                          {-3, 3},
                          {0, 6},
                          {INT_MAX - 2, INT_MAX},
                          {INT_MIN, INT_MIN + 3},
                          {INT_MIN, INT_MAX},
                          {-1, INT_MAX}};
    Random::Seed(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Widened before subtracting, because INT_MAX - INT_MIN does not fit an int.
        const int64_t span = int64_t(c.max) - c.min;
        // Full coverage is only expected of the small spans: 2000 draws over at most 6 values
        // practically cannot miss one, while the two widest cases have billions of values.
        if (span <= 6) {
            EXPECT_EQ(int64_t(seen.size()), span);
        }
    }
}

TEST(RandomTest, EmptyIntRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

// With a span of 3 * 2^30 every output has one or two 32-bit preimages: plain modulo makes
// the lowest third twice as likely, multiply-and-shift without its rejection step every third
// value.
TEST(RandomTest, IntRangeIsUnbiasedForLargeSpans) {
    const int64_t span = 3 * (int64_t(1) << 30);
    // The sum is computed in 64 bits and comes to 2^30, which fits an int again.
    const int max = int(INT_MIN + span);
    Random::Seed(5);
    int lowThird = 0, everyThird = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        const int64_t offset = int64_t(Random::Range(INT_MIN, max)) - INT_MIN;
        lowThird += offset < span / 3;
        everyThird += offset % 3 == 0;
    }
    // The spread of such a share over 30000 draws is about 0.003, so 0.02 is wide enough for a
    // fair generator, while plain modulo would give the lowest third a share of 1/2.
    EXPECT_NEAR(double(lowThird) / draws, 1.0 / 3, 0.02);
    EXPECT_NEAR(double(everyThird) / draws, 1.0 / 3, 0.02);
}

TEST(RandomTest, FloatsStayWithinInclusiveBounds) {
    struct Case {
        float min, max;
    };
    // Includes reversed ends, equal ends and a range far smaller than float precision near 1.
    const Case cases[] = {{0.1f, 0.3f}, {-2.5f, 7.0f}, {2.0f, -2.0f}, {1.0f, 1.0f}, {0, 1e-30f}};
    Random::Seed(3);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        for (const Case& c : cases) {
            float r = Random::Range(c.min, c.max);
            ASSERT_GE(r, std::min(c.min, c.max));
            ASSERT_LE(r, std::max(c.min, c.max));
        }
    }
}

// Seeds whose first draw is the highest and the lowest of the 24 bits a float takes.
constexpr uint64_t kSeedDrawingTop = 8280086;
constexpr uint64_t kSeedDrawingBottom = 15115159;

TEST(RandomTest, FloatEndsAreReachedAndNeverPassed) {
    Random::Seed(kSeedDrawingTop);
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::Seed(kSeedDrawingBottom);
    EXPECT_EQ(Random::Value(), 0.0f);

    // For these ends min + (max - min) rounds past max.
    const float min = -0x1.826e1ap+2f;
    const float max = 0x1.645694p+2f;
    Random::Seed(kSeedDrawingTop);
    EXPECT_EQ(Random::Range(min, max), max);
    Random::Seed(kSeedDrawingBottom);
    EXPECT_EQ(Random::Range(min, max), min);
}

TEST(RandomTest, ValueCoversTheUnitInterval) {
    Random::Seed(11);
    int buckets[10] = {};
    // Value() can return exactly 1, which would index bucket 10, so that draw goes into the last
    // bucket.
    for (int i = 0; i < 20000; ++i) ++buckets[std::min(int(Random::Value() * 10), 9)];
    for (int count : buckets) EXPECT_NEAR(count, 2000, 200);
}

// A stream of its own replays the shared generator's numbers for its seed and leaves the shared
// one where it was.
TEST(RandomTest, AStreamOfItsOwnMatchesTheSharedOneAndLeavesItAlone) {
    Random::Seed(5);
    const uint64_t next = Random::Next();
    Random::Seed(5);
    RandomStream own(5);
    EXPECT_EQ(own.Next(), next);
    for (int i = 0; i < 100; ++i) own.Range(0, 10);
    EXPECT_EQ(Random::Next(), next);

    RandomStream a(9), b(9);
    for (int i = 0; i < 1000; ++i) {
        double f = a.Fraction();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        ASSERT_EQ(f, b.Fraction());
    }
}

}  // namespace
}  // namespace engine
