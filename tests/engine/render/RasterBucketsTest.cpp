// The widths vector art is rasterised at: close to the width drawn, few, and capped by the view.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/RasterBuckets.h"

namespace {

using engine::RasterBuckets;

TEST(RasterBuckets, AnyWidthIsWithinHalfAStepOfABucket) {
    std::set<int> buckets;
    const float halfStep = std::exp2(0.5f / RasterBuckets::kPerOctave) - 1;  // 1.5 %
    // Quarters are exact in a float, so the loop does reach 128.
    for (float width = 64; width <= 128; width += 0.25f) {
        int bucket = RasterBuckets::Width(width);
        // Buckets are whole pixels: half a pixel more at most.
        EXPECT_LE(std::abs(bucket - width), width * halfStep + 0.5f) << width;
        buckets.insert(bucket);
    }
    // The narrowest step, at 64, is about 1.9 pixels, so rounding to whole pixels merges no two
    // buckets.
    EXPECT_EQ(buckets.size(), 25u) << "an octave holds 24 steps and both its ends";
    EXPECT_EQ(RasterBuckets::Width(0.2f), 1);
}

TEST(RasterBuckets, TheCapFollowsTheViewAndNoBucketPassesIt) {
    struct Case {
        engine::Vector2 view;
        int cap;
    };
    // The cap is the highest bucket within the view's share: at 1.6, 2340 gives 3744, which lies
    // between the buckets 3649 and 3756. An empty view gets the same 4096 as a very large one.
    for (const Case& c :
         {Case{{1280, 720}, 2048}, Case{{720, 1280}, 2048}, Case{{2340, 1080}, 3649},
          Case{{1024, 768}, 1625}, Case{{4000, 3000}, 4096}, Case{{0, 0}, 4096}}) {
        SCOPED_TRACE(c.view.x);
        int cap = RasterBuckets::Cap(c.view);
        EXPECT_EQ(cap, c.cap);
        if (c.view.x > 0) {
            EXPECT_LE(cap, std::max(c.view.x, c.view.y) * RasterBuckets::kViewShare + 0.5f);
        }
        // 3447 alone falls in bucket 3444, so a cap of 2048 wins and one of 3649 changes nothing.
        EXPECT_EQ(RasterBuckets::Width(3447, cap), std::min(cap, RasterBuckets::Width(3447)));
        EXPECT_EQ(RasterBuckets::Width(float(cap), cap), cap) << "the cap is a bucket";
    }
}

TEST(RasterBuckets, AStandInIsAQuarterAsWideButSmallArtIsMadeWhole) {
    EXPECT_EQ(RasterBuckets::StandIn(2048), 512);
    // A quarter of 400 is 100, which is itself rounded to a bucket, 99.
    EXPECT_EQ(RasterBuckets::StandIn(400), RasterBuckets::Width(100));
    EXPECT_EQ(RasterBuckets::StandIn(60), 60);
}

}  // namespace
