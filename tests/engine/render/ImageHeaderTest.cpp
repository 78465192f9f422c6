// Reading a picture's size from its header, and shrinking decoded pixels to the size shown.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/ImageHeader.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Format = ImageHeader::Format;

// A file that cannot be opened gives an empty string, so a wrong path shows up as a missing
// header, or as an exception from the replace further down.
std::string Bytes(const std::string& path) {
    std::ifstream in(std::string(DENTIST_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A JPEG of markers, then a frame header of `width` by `height`.
std::string Jpeg(const std::string& before, int width, int height) {
    // The segment length 0x000B counts itself: 2 for the length, 1 for the precision, 4 for the
    // size, 1 for the component count and 3 for the one component. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    std::string frame = "\xff\xc2\x00\x0b\x08"s;
    // Height goes before width, each high byte first: 640 is 02 80.
    for (int v : {height, width}) frame += {char(v >> 8), char(v & 0xFF)};
    return "\xff\xd8"s + before + frame + "\x01\x01\x11\x00"s;
}

TEST(ImageHeader, TheSizeComesFromTheHeaderOfEachFormat) {
    // The segment length 4 covers its own two bytes and two more; the fill puts extra FF bytes
    // before the next marker.
    const std::string app0 = "\xff\xe0\x00\x04\x00\x00"s, fill = "\xff\xff"s;
    std::string vp8 = "RIFF\x20\x00\x00\x00WEBPVP8 \x10\x00\x00\x00\x00\x00\x00\x9d\x01\x2a"s +
                      "\x40\x01\xf0\x00"s;  // 320 by 240, scale bits 0
    // Sizes are stored less one in three bytes, low byte first: 0x001F3F is 7999, so 8000.
    std::string vp8x = "RIFF\x20\x00\x00\x00WEBPVP8X\x0a\x00\x00\x00\x00\x00\x00\x00"s +
                       "\x3f\x1f\x00\xff\x0f\x00"s;  // 8000 by 4096
    const struct {
        const char* what;
        std::string bytes;
        Format format;
        uint32_t width, height;
    } read[] = {
        {"a PNG", Bytes("assets/crosspromo/icons/petvet.png"), Format::Png, 256, 256},
        {"a PNG of 4096 a side", Bytes("tests/platform/desktop/pictures/4096-square.png"),
         Format::Png, 4096, 4096},
        {"a JPEG of 16000 a side", Bytes("tests/platform/desktop/pictures/16000-square.jpg"),
         Format::Jpeg, 16000, 16000},
        {"a progressive JPEG after other segments and fill bytes", Jpeg(app0 + fill, 640, 480),
         Format::Jpeg, 640, 480},
        {"a lossless WebP", Bytes("tests/platform/desktop/pictures/16383-square.webp"),
         Format::WebP, 16383, 16383},
        {"a lossy WebP", vp8, Format::WebP, 320, 240},
        {"an extended WebP", vp8x, Format::WebP, 8000, 4096},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.what);
        auto header = ImageHeader::Read(c.bytes);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
}

TEST(ImageHeader, AHeaderCutShortOrWithoutASizeGivesNone) {
    const std::string png = Bytes("assets/crosspromo/icons/petvet.png");
    std::string noIhdr = png;
    // Bytes 12 to 15 hold the type of the first chunk, after the 8-byte signature and the 4-byte
    // length.
    noIhdr.replace(12, 4, "IDAT");
    // The cuts fall just inside the size: a PNG's height ends with its 24th byte, so 23 lack the
    // last one, and 10 bytes of the JPEG end halfway through the width. The early scan has a whole
    // JPEG after it, which must not be searched. The zeros after the GIF make it long enough that
    // its length is not what rules it out.
    const std::pair<const char*, std::string> none[] = {
        {"nothing", ""},
        {"text", "this is no picture"},
        {"a PNG cut in its header", png.substr(0, 23)},
        {"a PNG without IHDR first", noIhdr},
        {"a JPEG of no height yet", Jpeg("", 640, 0)},
        {"a JPEG whose scan comes before any frame", "\xff\xd8\xff\xda\x00\x02"s + Jpeg("", 8, 8)},
        {"a JPEG whose segment runs past the end", "\xff\xd8\xff\xe0\xff\xff"s},
        {"a JPEG cut in its frame header", Jpeg("", 640, 480).substr(0, 10)},
        {"a WebP cut short",
         Bytes("tests/platform/desktop/pictures/16383-square.webp").substr(0, 24)},
        {"a GIF, which is not read", "GIF89a\x10\x00\x10\x00\x00\x00\x00"s + std::string(20, '\0')},
    };
    for (const auto& [what, bytes] : none) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(ImageHeader::Read(bytes));
    }
}

TEST(ImageHeader, ShrinkingKeepsTheProportionsAndAveragesByCoverage) {
    // Two opaque red pixels beside a see-through green one and an opaque blue one.
    Bitmap source{4,
                  2,
                  {0xFFFF0000, 0xFFFF0000, 0x0000FF00, 0xFF0000FF,  //
                   0xFFFF0000, 0xFFFF0000, 0x0000FF00, 0xFF0000FF}};
    // The longer side goes from 4 to 2, so each result pixel averages a block of two by two.
    Bitmap shrunk = source.ShrunkToFit(2);
    EXPECT_EQ(shrunk.width, 2);
    EXPECT_EQ(shrunk.height, 1);
    ASSERT_EQ(shrunk.pixels.size(), 2u);
    EXPECT_EQ(shrunk.pixels[0], 0xFFFF0000u);
    // Alpha is (0 + 255 + 0 + 255) / 4 = 127.5, rounded to 0x80; colours are weighted by alpha, so
    // blue stays full.
    EXPECT_EQ(shrunk.pixels[1], 0x800000FFu) << "half covered, and no green from the clear pixel";
    EXPECT_EQ(source.ShrunkToFit(4).pixels, source.pixels) << "already fits";
    Bitmap tall{1, 1000, std::vector<uint32_t>(1000, 0xFF102030)};
    // A tenth of the width would be 0.1 pixel, hence the floor of one.
    Bitmap thin = tall.ShrunkToFit(100);
    EXPECT_EQ(thin.width, 1) << "never narrower than a pixel";
    EXPECT_EQ(thin.height, 100);
    EXPECT_EQ(thin.pixels.front(), 0xFF102030u);
}

}  // namespace
}  // namespace engine
