#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/sdl/SdlImageCodec.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Downloaded bytes decode only as the formats we serve; anything else is refused before SDL_image
// guesses at it (its SVG guess leaked on such bytes).
TEST(SdlImageCodec, DecodesServedFormatsAndRefusesEverythingElse) {
    engine::SdlImageCodec codec;
    std::string png = ReadFile(DENTIST_SOURCE_DIR "/fuzz/corpus/image/tiny.png");
    ASSERT_FALSE(png.empty());
    std::string error;
    auto bitmap = codec.Decode(png, error);
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(bitmap->width, 64);
    EXPECT_EQ(bitmap->pixels.size(), size_t(bitmap->width) * size_t(bitmap->height));

    const std::string refused[] = {
        "", "garbage bytes that are no image",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)",
        png.substr(0, 40),  // a PNG cut short
    };
    for (const auto& bytes : refused) {
        error.clear();
        EXPECT_FALSE(codec.Decode(bytes, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
