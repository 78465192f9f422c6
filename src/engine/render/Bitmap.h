#pragma once
// Decoded pixels in memory, as image decoders give them and render targets take them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows from the top, no padding

    size_t bytes() const { return pixels.size() * sizeof(uint32_t); }
    // The picture no wider nor taller than `maxSide`, its proportions kept, each pixel the
    // average of those it covers (weighted by their alpha, so no dark fringe comes in from
    // see-through pixels); the picture itself when it already fits.
    Bitmap ShrunkToFit(int maxSide) const;
};

}  // namespace engine
