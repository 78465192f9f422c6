/*
 * Checks three pure layout calculations by numbers alone, with no scene: how many tiles the bar
 * holds, how wide the store's side margins are, and how far a drag must travel in pixels.
 */
#include <gtest/gtest.h>

#include "framework/crosspromo/AdaptingEventSystemDragThreshold.h"
#include "framework/crosspromo/CrossPromoBar.h"
#include "framework/crosspromo/CrossPromoStoreManager.h"

namespace {

using Quillomar::CrossPromo::CrossPromoBar;
using Quillomar::CrossPromo::CrossPromoStoreManager;

// The most tiles that fit strictly inside the bar's length.
TEST(CrossPromoLayout, TilesThatFitTheBar) {
    // Tiles have gaps only between them: two of 150 with a gap of 10 take 310, so a length of 310
    // holds one and 311 holds two.
    struct Case {
        float length, size, spacing;
        int tiles;
    } cases[] = {
        {1000, 150, 10, 6}, {310, 150, 10, 1}, {311, 150, 10, 2},
        {100, 150, 10, 0},  {150, 150, 10, 0}, {470, 90, 4.7f, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrossPromoBar::TilesThatFit(c.length, c.size, c.spacing), c.tiles) << c.length;
}

TEST(CrossPromoLayout, StoreMarginsCapTheContentWidth) {
    // A margin of 0.08333 on each side of 1200 leaves 1000 for the content.
    EXPECT_NEAR(CrossPromoStoreManager::HorizontalMargin(1200, 0.025f, false), 0.08333f, 1e-4);
    EXPECT_NEAR(CrossPromoStoreManager::HorizontalMargin(1000, 0.025f, false), 0.025f, 1e-6);
    // With the flag set, the 0.025 minimum no longer applies below the cap.
    EXPECT_NEAR(CrossPromoStoreManager::HorizontalMargin(800, 0.025f, true), 0, 1e-6);
    EXPECT_NEAR(CrossPromoStoreManager::HorizontalMargin(1280, 0.025f, true, 640), 0.25f, 1e-6);
}

TEST(CrossPromoLayout, TheDragThresholdFollowsTheScreenDensity) {
    using Quillomar::CrossPromo::AdaptingEventSystemDragThreshold;
    // The base of 8 pixels is scaled by dpi / 100: 420 gives 33.6, hence 34. At 431.25 the result
    // is exactly 34.5 and comes out as 34, so a half is not simply rounded up.
    struct Case {
        float dpi, pixels;
    } cases[] = {{420, 34}, {437.5f, 35}, {431.25f, 34}, {100, 8}, {96, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(AdaptingEventSystemDragThreshold::PixelDrag(8, c.dpi, 100), c.pixels) << c.dpi;
}

}  // namespace
