// Rasterised images kept across runs: a second run reads what the first rasterised, an edited
// drawing is rasterised afresh, a damaged, odd or oversized entry is ignored and written again,
// the folder keeps to its cap and to the widths in use, and it never takes the saves' space.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/io/File.h"
#include "engine/io/Prefs.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using engine::Bitmap;
using engine::RasterCache;

class RasterCacheTest : public ::testing::Test {
protected:
    RasterCacheTest() { RasterCache::SetFolder(scratch.path() / "raster"); }
    ~RasterCacheTest() override {
        engine::File::SetSpaceLeftForTest(std::nullopt);
        RasterCache::SetFolder({});
    }

    // Rasterises by counting calls and filling every pixel with `colour` (0: noise, which does
    // not compress); waits for the write.
    std::optional<Bitmap> Get(std::string_view document, int width, uint32_t colour = 0xFF336699) {
        auto pixels = RasterCache::Get(document, width, [&]() -> std::optional<Bitmap> {
            ++rasterised;
            Bitmap b{width, width / 2, std::vector<uint32_t>(size_t(width) * size_t(width / 2))};
            std::mt19937 noise{uint32_t(width)};
            for (uint32_t& p : b.pixels) p = colour ? colour : uint32_t(noise());
            return b;
        });
        RasterCache::Flush();
        return pixels;
    }
    static size_t Entries() {
        return size_t(std::distance(fs::directory_iterator(RasterCache::folder()), {}));
    }

    testing_support::TestApp app;
    testing_support::ScratchFolder scratch{"raster-cache"};
    int rasterised = 0;
};

TEST_F(RasterCacheTest, ASecondRunReadsWhatTheFirstRasterisedCompressed) {
    auto first = Get("<svg a/>", 64);
    EXPECT_EQ(rasterised, 1);
    EXPECT_TRUE(RasterCache::Known("<svg a/>"));
    RasterCache::SetFolder(RasterCache::folder());  // the next run
    auto again = Get("<svg a/>", 64, 0);
    EXPECT_EQ(rasterised, 1) << "read back, not rasterised";
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 64);
    EXPECT_EQ(again->height, 32);
    EXPECT_EQ(again->pixels, first->pixels);
    EXPECT_LT(fs::file_size(RasterCache::EntryPath("<svg a/>", 64)), 64u * 32 * 4 / 10);

    // One entry a drawing and width.
    Get("<svg a/>", 65);
    Get("<svg a/>", 64);
    Get("<svg a/>", 65);
    EXPECT_EQ(rasterised, 2);
    EXPECT_EQ(Entries(), 2u);
    EXPECT_EQ(RasterCache::bytes(), fs::file_size(RasterCache::EntryPath("<svg a/>", 64)) +
                                        fs::file_size(RasterCache::EntryPath("<svg a/>", 65)));
}

TEST_F(RasterCacheTest, AnEditedDrawingIsRasterisedAfresh) {
    Get("<svg a/>", 40, 0xFF0000FF);
    auto edited = Get("<svg b/>", 40, 0xFF00FF00);
    EXPECT_EQ(rasterised, 2);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->pixels.front(), 0xFF00FF00u);
}

TEST_F(RasterCacheTest, ADamagedOddOrOversizedEntryIsIgnoredWithALogLineAndWrittenAgain) {
    const std::string document = "<svg damaged/>";
    const fs::path path = RasterCache::EntryPath(document, 32);
    auto damage = [&](const std::string& how) {
        if (how == "a FIFO in its place") {
            fs::remove(path);
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (how == "a gigabyte") {
            fs::resize_file(path, size_t(1) << 30);  // sparse: nothing is written
        } else if (how == "cut short") {
            fs::resize_file(path, 30);
        } else {
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(how == "a byte of its pixels" ? 30 : 0);
            f.write("JUNK", 4);
        }
    };
    int expected = 1;
    Get(document, 32);
    for (const char* how :
         {"a byte of its pixels", "cut short", "its header", "a FIFO in its place", "a gigabyte"}) {
        SCOPED_TRACE(how);
        damage(how);
        app.log().Clear();
        RasterCache::SetFolder(RasterCache::folder());
        auto pixels = Get(document, 32);
        EXPECT_EQ(rasterised, ++expected);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->pixels.front(), 0xFF336699u);
        EXPECT_EQ(app.log().Count("[RasterCache] ignoring the unreadable entry"), 1u);
        Get(document, 32);
        EXPECT_EQ(rasterised, expected) << "written again whole";
        EXPECT_TRUE(fs::is_regular_file(path));
    }
}

TEST_F(RasterCacheTest, TheFolderKeepsToItsCapDroppingTheEntriesUsedLongestAgo) {
    Get("<svg a/>", 64, 0);
    size_t entry = RasterCache::bytes();
    ASSERT_GT(entry, 64u * 32 * 4) << "noise does not compress";
    RasterCache::SetFolder(RasterCache::folder(), entry * 5 / 2);
    Get("<svg b/>", 64, 0);
    Get("<svg a/>", 64, 0);  // used again: b is now the oldest
    // Files keep the time of their last use, in the kernel's steps of a few milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Get("<svg c/>", 64, 0);
    EXPECT_EQ(Entries(), 2u);
    EXPECT_LE(RasterCache::bytes(), entry * 5 / 2);
    EXPECT_FALSE(fs::exists(RasterCache::EntryPath("<svg b/>", 64)));

    // The order of use lasts to the next run, whose smaller cap drops the older entry.
    RasterCache::SetFolder(RasterCache::folder(), entry * 3 / 2);
    EXPECT_EQ(Entries(), 1u);
    EXPECT_TRUE(fs::exists(RasterCache::EntryPath("<svg c/>", 64)));
}

TEST_F(RasterCacheTest, WidthsARunNoLongerDrawsAreDroppedAndOlderEntriesGo) {
    Get("<svg a/>", 64);
    Get("<svg a/>", 80);
    Get("<svg b/>", 64);
    std::ofstream(RasterCache::folder() / "123.px") << "an entry of the old format";
    RasterCache::SetFolder(RasterCache::folder());  // the next run draws a at 80 only
    EXPECT_FALSE(fs::exists(RasterCache::folder() / "123.px"));
    Get("<svg a/>", 80);
    RasterCache::Prune();
    EXPECT_FALSE(fs::exists(RasterCache::EntryPath("<svg a/>", 64)));
    EXPECT_TRUE(fs::exists(RasterCache::EntryPath("<svg a/>", 80)));
    EXPECT_TRUE(fs::exists(RasterCache::EntryPath("<svg b/>", 64))) << "not drawn: left alone";
}

TEST_F(RasterCacheTest, AFullDiskNeverCostsASave) {
    // Room for one entry beyond the saves' reserve, not for two.
    engine::File::SetSpaceLeftForTest(RasterCache::kReserveBytes + (200 << 10));
    Get("<svg a/>", 256, 0);
    Get("<svg b/>", 256, 0);
    EXPECT_EQ(Entries(), 1u) << "the second entry would have eaten into the reserve";
    EXPECT_EQ(app.log().Count("[RasterCache] cannot keep"), 0u);
    engine::Prefs::SetString("key", std::string(100 << 10, 'x'));
    EXPECT_TRUE(engine::Prefs::Save());
    EXPECT_EQ(rasterised, 2);
}

TEST_F(RasterCacheTest, VectorSpritesRasteriseThroughIt) {
    auto sprite = engine::Sprite::Load("sprites/game/water");
    ASSERT_TRUE(sprite);
    auto direct = sprite->Rasterize(120);
    ASSERT_TRUE(direct);
    RasterCache::Flush();
    EXPECT_FALSE(fs::is_empty(RasterCache::folder()));
    auto cached = sprite->Rasterize(120);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->pixels, direct->pixels);
}

}  // namespace
