// What every backend's target gets from the core: textures made once and dropped when unused,
// sprites' texture rectangles, and nested clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/core/Drivers.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;

// Records the primitives it is asked for.
class RecordingTarget : public RenderTarget {
public:
    // Textures created and not yet destroyed, which is how a test sees what the core has let go.
    std::map<TextureId, Bitmap> alive;
    // Doubles as the next id. It never goes down, so ids start at 1 and are not used twice, and a
    // texture made again is told from the first.
    int created = 0;
    std::vector<TexturedQuad> drawn;
    std::optional<PixelRect> clip;

    Vector2 viewSize() const override { return {100, 50}; }

protected:
    TextureId CreateTexture(const Bitmap& pixels) override {
        alive[TextureId(++created)] = pixels;
        return TextureId(created);
    }
    void DestroyTexture(TextureId texture) override { alive.erase(texture); }
    // Clearing, meshes and fills are ignored, as these tests look only at textures, sprite quads
    // and clips.
    void Clear(Color) override {}
    void Draw(const TexturedQuad& quad) override { drawn.push_back(quad); }
    void DrawMesh(TextureId, std::span<const MeshVertex>, std::span<const int>, Color) override {}
    void Fill(const Placement&, Color) override {}
    void SetClip(const PixelRect* rect) override {
        // A null rectangle means no clip. The value is copied, so nothing depends on the pointer
        // after the call.
        clip = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
    }
};

std::shared_ptr<Sprite> Pixels(int w, int h) {
    // Bytes in RGBA order: red 0x10, green 0x20, blue 0x30, opaque. The target is handed the same
    // pixel as ARGB, 0xFF102030.
    std::vector<uint32_t> rgba(size_t(w * h), 0x102030FF);
    return Sprite::FromPixels(w, h, rgba.data());
}

// One whole frame. Without a draw function it uses no texture, which is how a test lets textures
// age.
void Frame(RecordingTarget& target, const std::function<void()>& draw = {}) {
    target.BeginFrame(Color::black());
    if (draw) draw();
    target.EndFrame();
}

TEST(RenderTarget, TexturesAreMadeOnceAndDroppedAfterGoingUnused) {
    RecordingTarget target;
    auto sprite = Pixels(4, 2);
    auto draw = [&] { target.DrawSprite(*sprite, {.rect = {0, 0, 40, 20}}, {}); };
    for (int i = 0; i < 10; ++i) Frame(target, draw);
    EXPECT_EQ(target.created, 1);
    ASSERT_EQ(target.alive.size(), 1u);
    EXPECT_EQ(target.alive.begin()->second.pixels.front(), 0xFF102030u) << "ARGB from RGBA";
    EXPECT_EQ(target.drawn.size(), 10u);

    // A texture survives 300 frames without use and goes in the 301st. Drawing the sprite after
    // that has to create it again, which brings the count to two.
    for (int i = 0; i < 300; ++i) Frame(target);
    EXPECT_EQ(target.textureCount(), 1u) << "kept for a while";
    Frame(target);
    EXPECT_EQ(target.textureCount(), 0u);
    EXPECT_TRUE(target.alive.empty()) << "the backend was told";
    Frame(target, draw);
    EXPECT_EQ(target.created, 2);
}

// Rasterises SVG documents one pixel narrower than asked, as a rounding rasteriser may.
class NarrowCodec : public ImageCodec {
public:
    int rasterised = 0;
    std::optional<Bitmap> Decode(std::string_view, std::string&) override { return {}; }
    std::optional<Bitmap> Rasterize(std::string_view, int width, std::string&) override {
        ++rasterised;
        // At least one pixel wide, so that a width of 1 does not give an empty image.
        int w = std::max(width - 1, 1);
        return Bitmap{w, 10, std::vector<uint32_t>(size_t(w) * 10, 0xFF00FF00)};
    }
};

TEST(RenderTarget, AVectorSpriteIsRasterisedAgainAtItsOwnWidthOnceItsSizeHolds) {
    // Drivers are shared by the whole process, so the installed set is kept here and put back at
    // the end.
    Drivers installed = Drivers::Get();
    auto codec = std::make_shared<NarrowCodec>();
    Drivers::Install({.images = codec});
    auto file = std::filesystem::temp_directory_path() / "render-target-test.svg";
    std::ofstream(file) << "<svg width=\"100\" height=\"10\"></svg>";
    auto sprite = Sprite::FromFile(file);
    ASSERT_TRUE(sprite);
    RecordingTarget target;
    // Returns the total so far, not the number for this call, so the checks compare against
    // `start`.
    auto drawAt = [&](float width, int frames) {
        for (int i = 0; i < frames; ++i)
            Frame(target, [&] { target.DrawSprite(*sprite, {.rect = {0, 0, width, 10}}, {}); });
        return codec->rasterised;
    };
    int start = codec->rasterised;
    EXPECT_EQ(drawAt(100, 10), start + 1);
    EXPECT_EQ(drawAt(101, 1), start + 1) << "a passing size is scaled from the texture there is";
    // Drawn 101 wide, yet still from the texture made for 100, which the codec returned 99 wide.
    EXPECT_EQ(target.drawn.back().source.width, 99);
    // Together with the single frame above, this makes kSettleFrames frames at the new width
    // without a new image; the next frame brings it.
    EXPECT_EQ(drawAt(101, RenderTarget::kSettleFrames - 1), start + 1);
    EXPECT_EQ(drawAt(101, 1), start + 2) << "a size that holds is rasterised";
    // The new image is 100 wide, not 101. Comparing the texture's own width with the one asked for
    // would never match and would rasterise again and again.
    EXPECT_EQ(drawAt(101, 30), start + 2) << "once, whatever width the rasteriser gave";
    EXPECT_EQ(target.alive.size(), 1u) << "the old texture went";
    Drivers::Install(installed);
    std::filesystem::remove(file);
}

TEST(RenderTarget, SpriteStylesBecomeTextureRectanglesAndFlips) {
    RecordingTarget target;
    auto sprite = Pixels(8, 4);
    target.BeginFrame(Color::black());
    // On an 8 x 4 sprite, uv halves select 4 x 2 pixels starting at x = 4. v counts from the
    // bottom, so 0.5 to 1 is the upper half, which is texture row 0 onwards.
    target.DrawSprite(*sprite, {.rect = {10, 5, 20, 10}, .rotation = 30},
                      {.color = {1, 1, 1, 0.5f}, .flipX = true, .uv = {0.5f, 0.5f, 0.5f, 0.5f}});
    target.DrawSprite(*sprite, {.rect = {0, 0, 0, 10}}, {});  // empty: nothing drawn
    ASSERT_EQ(target.drawn.size(), 1u);
    const auto& q = target.drawn[0];
    // The top-right quarter: texture rows count from the top.
    EXPECT_EQ(q.source.x, 4);
    EXPECT_EQ(q.source.y, 0);
    EXPECT_EQ(q.source.width, 4);
    EXPECT_EQ(q.source.height, 2);
    // The middle of the drawn rectangle, relative to the view: 10 + 20 / 2 and 5 + 10 / 2.
    EXPECT_EQ(q.pivot, Vector2(20, 10));
    EXPECT_FLOAT_EQ(q.rotation, 30);
    EXPECT_TRUE(q.flipX);
    EXPECT_FALSE(q.flipY);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
}

TEST(RenderTarget, ClipsNestByIntersectingAndLiftInTurn) {
    RecordingTarget target;
    target.BeginFrame(Color::black());
    // Spans x from 10.5 to 60.5, widened to whole pixels 10 to 61, hence the width of 51.
    target.PushClip({10.5f, 10, 50, 20});
    ASSERT_TRUE(target.clip);
    EXPECT_EQ(target.clip->x, 10) << "whole pixels that cover the rectangle";
    EXPECT_EQ(target.clip->width, 51);
    // Cut to the clip above: x from 40 to 61 and y from 10 to 15, so 21 x 5.
    target.PushClip({40, 0, 100, 15});
    EXPECT_EQ(target.clip->x, 40);
    EXPECT_EQ(target.clip->y, 10);
    EXPECT_EQ(target.clip->width, 21);
    EXPECT_EQ(target.clip->height, 5);
    // Shares nothing with the clip so far. The result is an empty rectangle and not a missing one,
    // which would show everything.
    target.PushClip({90, 40, 5, 5});
    EXPECT_EQ(target.clip->width, 0) << "apart: nothing shows";
    target.PopClip();
    target.PopClip();
    EXPECT_EQ(target.clip->width, 51);
    target.PopClip();
    EXPECT_FALSE(target.clip);
    target.PopClip();  // one too many does nothing
    // Left in place on purpose, so that BeginFrame has a clip to drop.
    target.PushClip({0, 0, 5, 5});
    target.BeginFrame(Color::black());
    EXPECT_FALSE(target.clip) << "a frame starts unclipped";
}

}  // namespace
