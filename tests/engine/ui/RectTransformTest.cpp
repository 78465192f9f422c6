/*
 * Checks how anchors, pivot, size and position combine into a rectangle, then how it follows its
 * parent and its own rotation and scale. Anchors are fractions of the parent, the size is added to
 * the span between them, and the position offsets the pivot. No test here steps a frame, so the
 * rectangles have to be right as soon as they are read after a setter.
 */
#include <gtest/gtest.h>

#include "UiScene.h"

namespace ui_test {
namespace {

class RectTransformTest : public UiScene {
protected:
    // A 400 x 200 parent centred on the origin, outside any canvas.
    RectTransform* parent = MakeBox("parent", nullptr, {}, {400, 200});
};

struct Placing {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // on screen
};

// With anchors apart, a negative size is a margin: stretched over the 400 x 200 parent, {-20, -40}
// gives 400 - 20 = 380 by 200 - 40 = 160, starting 10 and 20 inside the edges at (-190, -80).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    const Placing cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {90, 30, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, 70, 400, 30}},
        {"pivot at its top-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {5, 5},
         {100, 50},
         {5, -45, 100, 50}},
        {"anchors spanning the right half",
         {0.5f, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {0, 0},
         {0, -100, 200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rect = MakeRect(c.name, parent->transform(), c.anchorMin, c.anchorMax, c.pivot,
                              c.position, c.size);
        ExpectRectNear(rect->ScreenRect(), c.expected);
        Rect local = rect->rect();
        // The local rectangle is measured from the pivot: the 100 x 50 box with its pivot at the
        // top left starts at (0, -50), wherever it lies on screen.
        EXPECT_NEAR(local.x, -c.pivot.x * c.expected.width, 0.01f) << "pivot is the origin";
        EXPECT_NEAR(local.y, -c.pivot.y * c.expected.height, 0.01f);
        EXPECT_EQ(rect->anchoredPosition(), c.position);
    }
}

TEST_F(RectTransformTest, KeepsItsAnchoredPlaceWhenTheParentResizesOrMoves) {
    auto* corner =
        MakeRect("corner", parent->transform(), {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    auto* band = MakeRect("band", parent->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30});
    // Read once before the resize, so that a rectangle remembered from here would show up as a
    // stale value below.
    ASSERT_NEAR(corner->ScreenRect().x, -190, 0.01f);

    // The parent's edges move out to 400 and 200 from the centre. The corner box keeps its size
    // and its offset, -400 + 10 = -390, while the band takes on the full 800 of width.
    parent->SetSizeDelta({800, 400});
    ExpectRectNear(corner->ScreenRect(), {-390, -180, 100, 50});
    ExpectRectNear(band->ScreenRect(), {-400, 170, 800, 30});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(10, 20));

    // The parent's lower left corner is now at 1000 - 400 = 600 and 500 - 200 = 300, which is
    // where a child with no offset ends up.
    parent->SetAnchoredPosition({1000, 500});
    ExpectRectNear(corner->ScreenRect(), {610, 320, 100, 50});
    corner->SetAnchoredPosition({0, 0});
    ExpectRectNear(corner->ScreenRect(), {600, 300, 100, 50});
    EXPECT_EQ(corner->transform()->position(), Vector3(600, 300, 0))
        << "the Transform's position is the pivot's, in screen pixels";
}

// The bar reaches 50 to either side and 10 up and down, so a quarter turn swaps which of the two
// test points it covers.
TEST_F(RectTransformTest, ContainsFollowsRotationAndScale) {
    auto* bar = MakeBox("bar", parent->transform(), {}, {100, 20});
    EXPECT_TRUE(bar->Contains({40, 0}));
    EXPECT_FALSE(bar->Contains({0, 40}));

    bar->transform()->SetLocalRotation(90);
    EXPECT_FALSE(bar->Contains({40, 0}));
    EXPECT_TRUE(bar->Contains({0, 40}));

    bar->transform()->SetLocalRotation(0);
    bar->transform()->SetLocalScale({2, 2, 1});
    // Outside the unscaled bar but inside the doubled one, which reaches 100 and 20 from its
    // centre.
    EXPECT_TRUE(bar->Contains({90, 15}));
    ExpectRectNear(bar->ScreenRect(), {-100, -20, 200, 40});

    bar->transform()->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(bar->Contains({0, 0})) << "a rectangle scaled to nothing covers nothing";
}

}  // namespace
}  // namespace ui_test
