#pragma once
// Decoded pixels in memory, as image decoders give them and render targets take them.
#include <cstdint>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows from the top, no padding
};

}  // namespace engine
