/*
 * Pins the arithmetic of fitting a 16:9 view into an output of another shape and of turning window
 * points into view points. The two halves are chained: the mapping cases take their view rectangle
 * from Fit, so a wrong fit also fails them. Rectangles are compared exactly, which fixes the
 * rounding too.
 */
#include <gtest/gtest.h>

#include "engine/sdl/Letterbox.h"

namespace {

using engine::Letterbox;
using engine::Rect;
using engine::Vector2;

TEST(Letterbox, KeepsSixteenByNineWithBarsOnTheLongSides) {
    struct Case {
        int w, h;
        Rect view;
    };
    // A 1000 wide output gives a height of 1000 * 9 / 16 = 562.5, expected as 563, and the 437
    // left over puts the top bar at 218.
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},     // exact
        {1000, 1000, {0, 218, 1000, 563}},  // bars above and below
        {2000, 720, {360, 0, 1280, 720}},   // bars left and right
        {2560, 1440, {0, 0, 2560, 1440}},   // high-DPI output of a 1280 x 720 window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(Letterbox::Fit(c.w, c.h), c.view);
    }
}

TEST(Letterbox, MapsWindowPointsIntoTheViewWithTheOriginAtTheBottomLeft) {
    struct Case {
        const char* name;
        Vector2 window, windowSize, outputSize;
        Vector2 view;
    };
    // Points over a bar are not clamped: 900 is 682 below the view's top at 218, so y is 563 - 682
    // = -119.
    const Case cases[] = {
        {"top-left corner", {0, 0}, {1280, 720}, {1280, 720}, {0, 720}},
        {"bottom-right corner", {1280, 720}, {1280, 720}, {1280, 720}, {1280, 0}},
        {"below the top bar", {500, 218}, {1000, 1000}, {1000, 1000}, {500, 563}},
        {"on the bottom bar", {500, 900}, {1000, 1000}, {1000, 1000}, {500, -119}},
        {"right of the left bar", {400, 360}, {2000, 720}, {2000, 720}, {40, 360}},
        {"high DPI doubles", {640, 180}, {1280, 720}, {2560, 1440}, {1280, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect view = Letterbox::Fit(int(c.outputSize.x), int(c.outputSize.y));
        EXPECT_EQ(Letterbox::WindowToView(c.window, c.windowSize, c.outputSize, view), c.view);
    }
}

}  // namespace
