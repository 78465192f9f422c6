/*
 * Shrinks a picture by box averaging: the output size is fixed first, then Span maps an output row
 * or column to the source pixels it averages.
 */
#include "Bitmap.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The source span [first, last) that destination index `i` of `to` covers in `from`.
std::pair<int, int> Span(int i, int to, int from) {
    // Widened to 64 bits so the product cannot overflow. Shrinking 5 to 2 gives [0, 2) and [2, 5):
    // neighbours share a boundary, so no source pixel is skipped or counted twice.
    int first = int(int64_t(i) * from / to);
    int last = std::max(first + 1, int(int64_t(i + 1) * from / to));
    return {first, last};
}

}  // namespace

Bitmap Bitmap::ShrunkToFit(int maxSide) const {
    if (maxSide <= 0 || (width <= maxSide && height <= maxSide)) return *this;
    const double scale = double(maxSide) / std::max(width, height);
    // Truncation could leave a thin picture without a side: 1000 x 3 at maxSide 100 would become
    // 100 x 0, so it is held at 1.
    Bitmap out{std::max(1, int(width * scale)), std::max(1, int(height * scale)), {}};
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        auto [top, bottom] = Span(y, out.height, height);
        for (int x = 0; x < out.width; ++x) {
            auto [left, right] = Span(x, out.width, width);
            std::array<uint64_t, 4> sum{};  // alpha, and red, green, blue times alpha
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx) {
                    uint32_t p = pixels[size_t(sy) * size_t(width) + size_t(sx)];
                    uint64_t a = p >> 24;
                    sum[0] += a;
                    for (int c = 1; c < 4; ++c) sum[size_t(c)] += (p >> (24 - 8 * c) & 0xFF) * a;
                }
            const uint64_t count = uint64_t(bottom - top) * uint64_t(right - left);
            uint32_t p = uint32_t((sum[0] + count / 2) / count) << 24;
            // Dividing by summed alpha undoes the weighting: opaque red beside a clear pixel gives
            // 0x80FF0000. With no alpha the pixel stays 0, avoiding a division by zero.
            for (int c = 1; c < 4 && sum[0] > 0; ++c)
                p |= uint32_t((sum[size_t(c)] + sum[0] / 2) / sum[0]) << (24 - 8 * c);
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = p;
        }
    }
    return out;
}

}  // namespace engine
