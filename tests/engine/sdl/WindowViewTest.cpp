/*
 * Checks that a window point is scaled to output pixels and then flipped in y, with no bars taken
 * off when the window is not 16:9.
 */
#include <gtest/gtest.h>

#include "engine/sdl/WindowView.h"

namespace {

using engine::Vector2;
using engine::WindowView;

TEST(WindowView, MapsWindowPointsIntoTheWholeOutputWithTheOriginAtTheBottomLeft) {
    struct Case {
        const char* name;
        Vector2 window, windowSize, outputSize;
        Vector2 view;
    };
    // In the high-DPI case the scale is 2, so 180 becomes 360 from the top, and 1440 - 360 = 1080
    // from the bottom.
    const Case cases[] = {
        {"top-left corner", {0, 0}, {1280, 720}, {1280, 720}, {0, 720}},
        {"bottom-right corner", {1280, 720}, {1280, 720}, {1280, 720}, {1280, 0}},
        {"square window, no bars", {500, 218}, {1000, 1000}, {1000, 1000}, {500, 782}},
        {"wide window, no bars", {400, 360}, {2000, 720}, {2000, 720}, {400, 360}},
        {"high DPI doubles", {640, 180}, {1280, 720}, {2560, 1440}, {1280, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowView::ToView(c.window, c.windowSize, c.outputSize), c.view);
    }
}

}  // namespace
