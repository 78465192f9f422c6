// Rasterised images kept across runs: a second run reads what the first rasterised, an edited
// drawing is rasterised afresh, and a damaged entry is ignored and written again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"

namespace {

using engine::Bitmap;
using engine::RasterCache;

class RasterCacheTest : public ::testing::Test {
protected:
    // The cache folder is one setting for the whole process, so the destructor sets it back. Its
    // body runs before the members are destroyed, so the cache lets go of the folder before
    // scratch ends.
    RasterCacheTest() { RasterCache::SetFolder(scratch.path() / "raster"); }
    ~RasterCacheTest() override { RasterCache::SetFolder({}); }

    // Rasterises by counting calls and filling every pixel with `colour`; waits for the write.
    std::optional<Bitmap> Get(std::string_view document, int width, bool settled = false,
                              uint32_t colour = 0xFF336699) {
        // The callback runs only when the cache cannot answer, so `rasterised` counts misses. The
        // image is half as high as it is wide.
        auto pixels = RasterCache::Get(document, width, settled, [&]() -> std::optional<Bitmap> {
            ++rasterised;
            return Bitmap{width, width / 2,
                          std::vector<uint32_t>(size_t(width) * size_t(width / 2), colour)};
        });
        RasterCache::Flush();
        return pixels;
    }

    testing_support::TestApp app;
    testing_support::ScratchFolder scratch{"raster-cache"};
    int rasterised = 0;
};

TEST_F(RasterCacheTest, ASecondRunReadsWhatTheFirstRasterised) {
    auto first = Get("<svg a/>", 64);
    EXPECT_EQ(rasterised, 1);
    EXPECT_TRUE(RasterCache::Known("<svg a/>"));
    // Colour 0 would show in the pixels if this call rasterised, so equal pixels prove they came
    // from the cache.
    auto again = Get("<svg a/>", 64, false, 0);
    EXPECT_EQ(rasterised, 1) << "read back, not rasterised";
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 64);
    EXPECT_EQ(again->height, 32);
    EXPECT_EQ(again->pixels, first->pixels);

    // One entry a drawing: a passing width leaves it, a settled one takes its place.
    Get("<svg a/>", 65);
    // Width 65 was the second miss, but as a passing width it was not kept, so 64 is still
    // answered from its entry.
    Get("<svg a/>", 64);
    EXPECT_EQ(rasterised, 2);
    // Settled, this is the third miss and replaces the entry for 64; the next call at 65 then
    // finds it.
    Get("<svg a/>", 65, true);
    Get("<svg a/>", 65);
    EXPECT_EQ(rasterised, 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(RasterCache::folder()), {}), 1);
}

// Width and everything but one letter of the document are the same, so only the content can tell
// the two entries apart.
TEST_F(RasterCacheTest, AnEditedDrawingIsRasterisedAfresh) {
    Get("<svg a/>", 40, false, 0xFF0000FF);
    auto edited = Get("<svg b/>", 40, false, 0xFF00FF00);
    EXPECT_EQ(rasterised, 2);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->pixels.front(), 0xFF00FF00u);
}

TEST_F(RasterCacheTest, ADamagedEntryIsIgnoredWithALogLineAndWrittenAgain) {
    const std::string document = "<svg damaged/>";
    auto path = [&] { return RasterCache::EntryPath(document); };
    auto damage = [&](const char* how) {
        // Opened for reading and writing so that the file is changed in place and not emptied.
        std::fstream f(path(), std::ios::in | std::ios::out | std::ios::binary);
        if (std::string(how) == "a pixel") {
            f.seekp(40);
            // No byte of the fill colour 0xFF336699 is 0x5a, so writing it over a pixel does
            // change it.
            f.put('\x5a');
        } else if (std::string(how) == "cut short") {
            // The stream is closed first so that nothing holds the file open while it is
            // shortened.
            f.close();
            std::filesystem::resize_file(path(), 100);
        } else {
            f.write("JUNK", 4);
        }
    };
    // Counts the first Get below. Each kind of damage adds one miss, which makes four by the end.
    int expected = 1;
    Get(document, 32);
    for (const char* how : {"a pixel", "cut short", "its header"}) {
        SCOPED_TRACE(how);
        damage(how);
        // Cleared every round, so that the count of one below belongs to this damage alone.
        app.log().Clear();
        auto pixels = Get(document, 32);
        EXPECT_EQ(rasterised, ++expected);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->pixels.front(), 0xFF336699u);
        EXPECT_EQ(app.log().Count("[RasterCache] ignoring the unreadable entry"), 1u);
        Get(document, 32);
        EXPECT_EQ(rasterised, expected) << "written again whole";
    }
}

TEST_F(RasterCacheTest, VectorSpritesRasteriseThroughIt) {
    auto sprite = engine::Sprite::Load("sprites/game/water");
    ASSERT_TRUE(sprite);
    auto direct = sprite->Rasterize(120);
    ASSERT_TRUE(direct);
    // Entries are written in the background, so the folder can only be checked after this wait.
    RasterCache::Flush();
    EXPECT_FALSE(std::filesystem::is_empty(RasterCache::folder()));
    auto cached = sprite->Rasterize(120);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->pixels, direct->pixels);
}

}  // namespace
