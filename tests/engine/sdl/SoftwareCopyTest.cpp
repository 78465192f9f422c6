// Copies on a software target: cut to what shows before SDL scales them, drawn 1:1 when the
// sizes are close, and turned or flipped copies drawn as triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "engine/sdl/SoftwareCopy.h"

namespace {

using engine::RenderTarget;
using engine::SoftwareCopy;

struct ClipCase {
    std::string name;
    RenderTarget::PixelRect source;
    SDL_FRect destination;
    SDL_Rect visible;
    bool shows;
    SDL_Rect source2;        // expected source
    SDL_FRect destination2;  // expected destination
};

TEST(SoftwareCopy, CutsCopiesToWhatShows) {
    const SDL_Rect screen{0, 0, 100, 50};
    const std::vector<ClipCase> cases = {
        {"inside, scaled: as it was",
         {0, 0, 10, 10},
         {10, 10, 20, 20},
         screen,
         true,
         {0, 0, 10, 10},
         {10, 10, 20, 20}},
        {"off the screen", {0, 0, 10, 10}, {-40, 10, 20, 20}, screen, false, {}, {}},
        {"below the screen", {0, 0, 10, 10}, {10, 50, 20, 20}, screen, false, {}, {}},
        {"half off the left, scaled 2x",
         {0, 0, 10, 10},
         {-10, 0, 20, 20},
         screen,
         true,
         {5, 0, 5, 10},
         {0, 0, 10, 20}},
        {"reaching past right and bottom",
         {4, 2, 10, 10},
         {90, 40, 40, 40},
         screen,
         true,
         {4, 2, 3, 3},
         {90, 40, 10, 10}},
        {"far larger than the screen (a zoomed backdrop)",
         {0, 0, 2048, 1152},
         {-1000, -600, 3447, 1939},
         screen,
         true,
         {594, 356, 60, 30},
         {0, 0, 100, 50}},
        {"inside the screen but past a clip",
         {0, 0, 10, 10},
         {0, 0, 40, 40},
         {10, 10, 20, 20},
         true,
         {3, 3, 5, 5},
         {10, 10, 20, 20}},
        {"within 2 %: 1:1, centred",
         {0, 0, 100, 40},
         {10.4f, 5, 101.5f, 40.6f},
         screen,
         true,
         {0, 0, 100, 40},
         {11, 5, 100, 40}},
        {"within 2 % but off the screen",
         {0, 0, 100, 40},
         {-200, 0, 101, 40},
         screen,
         false,
         {},
         {}},
        {"within 2 %, partly off: SDL cuts a plain copy itself",
         {0, 0, 100, 40},
         {-50, 0, 99, 40},
         screen,
         true,
         {0, 0, 100, 40},
         {-51, 0, 100, 40}},
        {"3 % apart: scaled, and cut",
         {0, 0, 100, 40},
         {0, 0, 103, 40},
         screen,
         true,
         {0, 0, 97, 40},
         {0, 0, 100, 40}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto copy = SoftwareCopy::Clip(c.source, c.destination, c.visible);
        ASSERT_EQ(copy.has_value(), c.shows);
        if (!copy) continue;
        EXPECT_EQ(copy->source.x, c.source2.x);
        EXPECT_EQ(copy->source.y, c.source2.y);
        EXPECT_EQ(copy->source.w, c.source2.w);
        EXPECT_EQ(copy->source.h, c.source2.h);
        EXPECT_NEAR(copy->destination.x, c.destination2.x, 1e-3);
        EXPECT_NEAR(copy->destination.y, c.destination2.y, 1e-3);
        EXPECT_NEAR(copy->destination.w, c.destination2.w, 1e-3);
        EXPECT_NEAR(copy->destination.h, c.destination2.h, 1e-3);
        // A scaled copy never reaches past what shows, where SDL would scale into a temporary.
        bool scaled = copy->source.w != int(copy->destination.w) ||
                      copy->source.h != int(copy->destination.h);
        if (scaled) {
            EXPECT_GE(copy->destination.x, c.visible.x);
            EXPECT_GE(copy->destination.y, c.visible.y);
            EXPECT_LE(copy->destination.x + copy->destination.w, c.visible.x + c.visible.w);
            EXPECT_LE(copy->destination.y + copy->destination.h, c.visible.y + c.visible.h);
        }
    }
}

TEST(SoftwareCopy, TurnedQuadsCarryFlipsInTheirTextureCoordinates) {
    const RenderTarget::PixelRect source{8, 0, 8, 4};  // the right half of a 16x4 texture
    const SDL_FRect d{10, 20, 40, 20};
    const SDL_Color white{255, 255, 255, 255};
    struct Case {
        std::string name;
        float degrees;
        bool flipX, flipY;
        SDL_FPoint topLeft, topLeftUv;
    };
    const std::vector<Case> cases = {
        {"upright", 0, false, false, {10, 20}, {0.5f, 0}},
        {"flipped across", 0, true, false, {10, 20}, {1, 0}},
        {"flipped up and down", 0, false, true, {10, 20}, {0.5f, 1}},
        // A quarter turn counter-clockwise about the centre (30, 30): the top-left corner goes
        // to the bottom left as the screen shows it.
        {"a quarter turn", 90, false, false, {20, 50}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto quad =
            SoftwareCopy::Turned(source, {16, 4}, d, {30, 30}, c.degrees, c.flipX, c.flipY, white);
        EXPECT_NEAR(quad[0].position.x, c.topLeft.x, 1e-3);
        EXPECT_NEAR(quad[0].position.y, c.topLeft.y, 1e-3);
        EXPECT_FLOAT_EQ(quad[0].tex_coord.x, c.topLeftUv.x);
        EXPECT_FLOAT_EQ(quad[0].tex_coord.y, c.topLeftUv.y);
        // The opposite corner is the other end of the texture rectangle.
        EXPECT_FLOAT_EQ(quad[2].tex_coord.x, c.flipX ? 0.5f : 1);
        EXPECT_FLOAT_EQ(quad[2].tex_coord.y, c.flipY ? 0 : 1);
    }
}

// The same copies through SDL's software renderer: the pixels land where they should.
class SoftwareTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = engine::SdlRenderTarget::CreateSoftware(64, 32);
        ASSERT_TRUE(target);
        // Left half red, right half blue, 8x4.
        std::vector<uint32_t> rgba(32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) rgba[size_t(y * 8 + x)] = x < 4 ? 0xFF0000FF : 0x0000FFFF;
        sprite = engine::Sprite::FromPixels(8, 4, rgba.data());
    }
    void Draw(const engine::Placement& where, const engine::SpriteStyle& style = {}) {
        target->BeginFrame(engine::Color::black());
        target->DrawSprite(*sprite, where, style);
        target->EndFrame();
    }
    std::unique_ptr<engine::SdlRenderTarget> target;
    std::shared_ptr<engine::Sprite> sprite;
};

TEST_F(SoftwareTargetTest, AScaledCopyPartlyOffTheViewShowsItsVisiblePart) {
    // 8x4 drawn 80x16 from x = -40: only the blue half shows, over the left 40 pixels.
    Draw({.rect = {-40, 0, 80, 16}});
    EXPECT_EQ(target->ReadPixel(1, 8), 0x0000FFFFu);
    EXPECT_EQ(target->ReadPixel(38, 8), 0x0000FFFFu);
    EXPECT_EQ(target->ReadPixel(42, 8), 0x000000FFu) << "past the sprite: background";
    EXPECT_EQ(target->ReadPixel(10, 20), 0x000000FFu);
}

TEST_F(SoftwareTargetTest, FlippedAndTurnedCopiesDrawMirrored) {
    Draw({.rect = {0, 0, 32, 16}}, {.flipX = true});
    EXPECT_EQ(target->ReadPixel(4, 8), 0x0000FFFFu) << "blue now on the left";
    EXPECT_EQ(target->ReadPixel(28, 8), 0xFF0000FFu);
    // Half a turn about its centre mirrors it across as well.
    Draw({.rect = {0, 0, 32, 16}, .rotation = 180});
    EXPECT_EQ(target->ReadPixel(4, 8), 0x0000FFFFu);
    EXPECT_EQ(target->ReadPixel(28, 8), 0xFF0000FFu);
    EXPECT_EQ(target->ReadPixel(40, 8), 0x000000FFu);
}

}  // namespace
