// Points named in a drawing's comments, and where they land on an object drawing it.
#include <gtest/gtest.h>

#include "engine/render/ArtAnchors.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// The expected points repeat what the shipped drawings say, so moving a named point in the art
// means changing this table as well.
TEST(ArtAnchors, ReadsEachNamedPointOfAComment) {
    testing_support::TestApp app;
    struct Case {
        const char* art;
        const char* anchor;
        Vector2 at;
    } cases[] = {
        {"sprites/game/tray", "slot0", {113, 96}},
        {"sprites/game/tray", "slot6", {987, 96}},
        {"sprites/game/body_0", "mouth", {450, 560}},
        {"sprites/game/body_0", "eye_right", {580, 300}},
        {"sprites/game/cup", "rim", {90, 44}},
        {"sprites/game/tool_brush", "tip", {36, 72}},
    };
    for (const Case& c : cases) {
        std::optional<Vector2> at = ArtAnchors::Read(c.art, c.anchor);
        ASSERT_TRUE(at) << c.art << " " << c.anchor;
        EXPECT_EQ(*at, c.at) << c.art << " " << c.anchor;
    }
    // Finding a point must be silent; a warning is kept for names that are missing.
    EXPECT_TRUE(app.log().texts(LogLevel::Warning).empty());
}

TEST(ArtAnchors, APointNamedOnlyInsideAnotherNameIsMissing) {
    testing_support::TestApp app;
    // "slot" begins names and "lot1" ends one; "centres" labels the list, not a point.
    for (const char* anchor : {"slot", "centres", "lot1", "tip"}) {
        // A miss gives an empty optional and a log line naming both drawing and anchor. "tip" is a
        // real anchor, but of another drawing.
        EXPECT_FALSE(ArtAnchors::Read("sprites/game/tray", anchor)) << anchor;
        EXPECT_TRUE(
            app.log().Contains(std::string("sprites/game/tray has no ") + anchor + " comment"))
            << anchor;
    }
    EXPECT_FALSE(ArtAnchors::Read("sprites/game/no_such_art", "tip"));
}

TEST(ArtAnchors, LocalPointFollowsPivotAndPixelsPerUnit) {
    testing_support::TestApp app;
    // 160 x 420 pixels.
    auto centred = Sprite::Load("sprites/game/tool_brush");
    auto low = Sprite::Load("sprites/game/tool_brush", 200, {0.25f, 0});
    // Pixels count down from the top left, local units up from the pivot. Centred at 100 pixels a
    // unit: (36 - 80) / 100 = -0.44 and (210 - 72) / 100 = 1.38.
    EXPECT_EQ(ArtAnchors::LocalPoint(*centred, {36, 72}), (Vector3{-0.44f, 1.38f}));
    // The pivot is 40 pixels in on the bottom edge: (36 - 40) / 200 = -0.02 and (420 - 72) / 200 =
    // 1.74.
    EXPECT_EQ(ArtAnchors::LocalPoint(*low, {36, 72}), (Vector3{-0.02f, 1.74f}));
    EXPECT_EQ(ArtAnchors::Local(*low, "tip"), (Vector3{-0.02f, 1.74f}));
}

}  // namespace
}  // namespace engine
