// What every backend's target gets from the core: textures made once and dropped when unused or
// past the budget, vector sprites at their buckets (on the worker for a window), sprites'
// texture rectangles, and nested clips.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/Drivers.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RasterBuckets.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;

// Records the primitives it is asked for.
class RecordingTarget : public RenderTarget {
public:
    // Textures created and not yet destroyed, with a copy of their pixels, so tests can see what
    // the core tells the backend to drop.
    std::map<TextureId, Bitmap> alive;
    // Only ever grows and doubles as the last id, so ids start at 1 and none is used twice.
    int created = 0;
    std::vector<TexturedQuad> drawn;
    std::optional<PixelRect> clip;

    Vector2 view{100, 50};
    Vector2 viewSize() const override { return view; }

protected:
    TextureId CreateTexture(const Bitmap& pixels) override {
        alive[TextureId(++created)] = pixels;
        return TextureId(created);
    }
    void DestroyTexture(TextureId texture) override { alive.erase(texture); }
    void Clear(Color) override {}
    void Draw(const TexturedQuad& quad) override { drawn.push_back(quad); }
    void DrawMesh(TextureId, std::span<const MeshVertex>, std::span<const int>, Color) override {}
    void Fill(const Placement&, Color) override {}
    // A null rectangle means no clip; any other is copied, so a test can read it after the call.
    void SetClip(const PixelRect* rect) override {
        clip = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
    }
};

// Red is the highest byte here and alpha the lowest. The buffer dies on return, so the sprite has
// to hold pixels of its own.
std::shared_ptr<Sprite> Pixels(int w, int h) {
    std::vector<uint32_t> rgba(size_t(w * h), 0x102030FF);
    return Sprite::FromPixels(w, h, rgba.data());
}

// Without a draw this is an idle frame, which ages the textures. The check is needed because
// calling an empty function throws.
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

    // A texture outlives kKeepFrames idle frames and goes in the one after.
    for (int i = 0; i < RenderTarget::kKeepFrames; ++i) Frame(target);
    EXPECT_EQ(target.textureCount(), 1u) << "kept for a while";
    Frame(target);
    EXPECT_EQ(target.textureCount(), 0u);
    EXPECT_TRUE(target.alive.empty()) << "the backend was told";
    // The sprite outlives its texture, and drawing it again makes a new one.
    Frame(target, draw);
    EXPECT_EQ(target.created, 2);
}

// Rasterises SVG documents in one colour, counting the rasterisations made on the test's thread.
class CountingCodec : public ImageCodec {
public:
    // Atomic, as the worker may count while the test's thread reads.
    std::atomic<int> onMainThread{0}, elsewhere{0};
    std::thread::id main = std::this_thread::get_id();
    std::optional<Bitmap> Decode(std::string_view, std::string&) override { return {}; }
    std::optional<Bitmap> Rasterize(std::string_view, int width, std::string&) override {
        ++(std::this_thread::get_id() == main ? onMainThread : elsewhere);
        return Bitmap{width, 10, std::vector<uint32_t>(size_t(width) * 10, 0xFF00FF00)};
    }
};

class VectorSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the sprite loads, so the load already sees this codec; clearing the
        // count below leaves out whatever loading rasterised.
        Drivers::Install({.images = codec});
        std::ofstream(file) << "<svg width=\"100\" height=\"10\"></svg>";
        sprite = Sprite::FromFile(file);
        ASSERT_TRUE(sprite);
        codec->onMainThread = 0;
        target.view = {1000, 500};  // buckets up to 1600 px
    }
    void TearDown() override {
        Drivers::Install(installed);
        std::filesystem::remove(file);
    }
    // The texture width the frame drew the sprite from.
    int DrawAt(float width) {
        // No uv is given, so the source is the whole texture and its width tells which bucket was
        // used. Each call runs one full frame.
        Frame(target, [&] { target.DrawSprite(*sprite, {.rect = {0, 0, width, 10}}, {}); });
        return target.drawn.back().source.width;
    }

    // Read when the fixture is built, before SetUp replaces the drivers, so TearDown can put them
    // back.
    Drivers installed = Drivers::Get();
    std::shared_ptr<CountingCodec> codec = std::make_shared<CountingCodec>();
    std::filesystem::path file = std::filesystem::temp_directory_path() / "render-target-test.svg";
    std::shared_ptr<Sprite> sprite;
    // As the last member it is destroyed first, while the sprite and the codec are still there.
    RecordingTarget target;
};

TEST_F(VectorSpriteTest, AnExactTargetDrawsTheBucketAtOnce) {
    // Both widths round to 406, between the buckets 395 and 418.
    EXPECT_EQ(DrawAt(403), RasterBuckets::Width(403));
    EXPECT_EQ(DrawAt(408), RasterBuckets::Width(403)) << "the same bucket";
    EXPECT_EQ(codec->onMainThread, 1) << "one texture for both";
}

TEST_F(VectorSpriteTest, AWindowDrawsAStandInFirstAndNeverRasterisesAZoomOnItsThread) {
    target.SetExact(false);
    const int bucket = RasterBuckets::Width(400);
    EXPECT_EQ(DrawAt(400), RasterBuckets::StandIn(bucket)) << "nothing yet: a quarter, at once";
    EXPECT_EQ(codec->onMainThread, 1);
    // Without the wait, the next width would depend on how fast the worker is.
    target.WaitForRasterizer();
    EXPECT_EQ(DrawAt(400), bucket) << "the worker's, once it is done";
    // A zoom: every frame a new size, each drawn from the nearest texture there is meanwhile.
    std::set<int> crossed;
    // Steps of 1 % are finer than the buckets' 2.9 %, so about 80 frames pass some 29 buckets,
    // each for two or three frames.
    for (float width = 400; width < 900; width *= 1.01f) {
        EXPECT_GE(DrawAt(width), RasterBuckets::StandIn(bucket)) << width;
        crossed.insert(RasterBuckets::Width(width));
    }
    // A size that holds is made too.
    for (int i = 0; i <= RenderTarget::kHeldFrames; ++i) DrawAt(899);
    target.WaitForRasterizer();
    EXPECT_EQ(DrawAt(899), RasterBuckets::Width(899));
    EXPECT_EQ(codec->onMainThread, 1) << "only the stand-in was made on the frame's thread";
    EXPECT_GE(codec->elsewhere, 2) << "the first and the last size, whatever else was dropped";
    EXPECT_LT(codec->elsewhere, int(crossed.size()) / 2) << "a few of the sizes passed";
}

TEST(RenderTarget, PastTheBudgetTheTexturesUsedLongestAgoGo) {
    // The budget is shared by all targets, so it is put back at the end.
    size_t budget = RenderTarget::textureBudget();
    RecordingTarget target;
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i) sprites.push_back(Pixels(10, 10));  // 400 bytes each
    // Room for two textures (800 bytes) but not for three (1200).
    RenderTarget::SetTextureBudget(1000);
    auto draw = [&](std::initializer_list<int> which) {
        Frame(target, [&] {
            for (int i : which)
                target.DrawSprite(*sprites[size_t(i)], {.rect = {0, 0, 10, 10}}, {});
        });
    };
    draw({0});
    draw({1});
    draw({0});
    // The third texture would make 1200 bytes; 1 was drawn longest ago, so it goes and 0 stays.
    draw({2});
    EXPECT_EQ(target.textureCount(), 2u);
    EXPECT_EQ(target.textureBytes(), 800u);
    draw({0, 1});
    EXPECT_EQ(target.created, 4) << "1 went first: 0 was used after it";
    draw({0, 1, 2, 3});
    EXPECT_EQ(target.textureCount(), 4u) << "what a frame draws stays, over the budget or not";
    // Once a frame needs only 3, the budget counts again and two of the other three go.
    draw({3});
    EXPECT_EQ(target.textureCount(), 2u);
    EXPECT_EQ(target.alive.size(), 2u) << "the backend was told";
    RenderTarget::SetTextureBudget(budget);
}

TEST(RenderTarget, SpriteStylesBecomeTextureRectanglesAndFlips) {
    RecordingTarget target;
    auto sprite = Pixels(8, 4);
    target.BeginFrame(Color::black());
    // The uv counts from the bottom: the upper half, 0.5 to 1, is rows 0 and 1 of 4. The pivot is
    // the rectangle's middle, 10 + 20 / 2 and 5 + 10 / 2.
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
    EXPECT_EQ(q.pivot, Vector2(20, 10));
    EXPECT_FLOAT_EQ(q.rotation, 30);
    EXPECT_TRUE(q.flipX);
    EXPECT_FALSE(q.flipY);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
}

TEST(RenderTarget, ClipsNestByIntersectingAndLiftInTurn) {
    RecordingTarget target;
    target.BeginFrame(Color::black());
    target.PushClip({10.5f, 10, 50, 20});
    ASSERT_TRUE(target.clip);
    // 10.5 to 60.5 widens to 10 to 61, hence 51.
    EXPECT_EQ(target.clip->x, 10) << "whole pixels that cover the rectangle";
    EXPECT_EQ(target.clip->width, 51);
    // Across, 40 to 140 meets 10 to 61 in 21 pixels; down, 0 to 15 meets 10 to 30 in 5.
    target.PushClip({40, 0, 100, 15});
    EXPECT_EQ(target.clip->x, 40);
    EXPECT_EQ(target.clip->y, 10);
    EXPECT_EQ(target.clip->width, 21);
    EXPECT_EQ(target.clip->height, 5);
    target.PushClip({90, 40, 5, 5});
    // The gap between the two must give zero, not a negative width.
    EXPECT_EQ(target.clip->width, 0) << "apart: nothing shows";
    target.PopClip();
    target.PopClip();
    EXPECT_EQ(target.clip->width, 51);
    target.PopClip();
    EXPECT_FALSE(target.clip);
    target.PopClip();  // one too many does nothing
    target.PushClip({0, 0, 5, 5});
    // The clip pushed above is still open; a new frame drops it.
    target.BeginFrame(Color::black());
    EXPECT_FALSE(target.clip) << "a frame starts unclipped";
}

}  // namespace
