#pragma once
// What a picture's own header says about it, read before anything is decoded: a decoder makes
// room for the whole picture from these few bytes, so a tiny file can claim gigabytes.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct ImageHeader {
    enum class Format { Png, Jpeg, WebP };
    Format format;
    uint32_t width = 0, height = 0;

    // The format and size that `bytes` declare; none unless they begin with a whole PNG, JPEG
    // or WebP header that gives a size of at least one pixel each way.
    static std::optional<ImageHeader> Read(std::string_view bytes);
};

}  // namespace engine
