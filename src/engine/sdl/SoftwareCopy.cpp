/*
 * Prepares sprite copies for a software renderer by arithmetic alone; the caller does the drawing.
 * An upright copy is either snapped to the texture's own size, when the two nearly match, or cut
 * one axis at a time to the visible area, with source and destination shrinking together. A turned
 * or flipped copy becomes four vertices with texture coordinates.
 */
#include "SoftwareCopy.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Math.h"

namespace engine {

namespace {

// The tolerance is two percent but at least one pixel: a 200 pixel texture allows 4, a 30 pixel
// one allows 1.
bool Close(float drawn, int texture) {
    return std::abs(drawn - float(texture)) <= std::max(1.0f, SoftwareCopy::kOneToOne * texture);
}

// One axis of a scaled copy: texture pixels [first, first + count) drawn over
// [at, at + size); cut to [lo, hi). False when nothing of it is inside.
bool ClipAxis(int& first, int& count, float& at, float& size, float lo, float hi) {
    float from = std::max(at, lo), to = std::min(at + size, hi);
    // Edges that merely touch share no pixel; an empty size ends here too, before the division by
    // it.
    if (to <= from) return false;
    // An axis wholly inside is left as it is, so it suffers no rounding.
    if (from == at && to == at + size) return true;
    // Texture pixels per output pixel. 64 texture pixels drawn over 128 from -32, with lo at 0,
    // give 0.5: the 32 hidden output pixels skip 16 texture pixels, leaving 48 drawn over 96.
    float scale = float(count) / size;
    int begin = first + int(std::lround((from - at) * scale));
    int end = first + int(std::lround((to - at) * scale));
    end = std::clamp(end, begin + 1, first + count);
    begin = std::min(begin, end - 1);
    first = begin;
    count = end - begin;
    at = from;
    size = to - from;
    return true;
}

}  // namespace

std::optional<SoftwareCopy::Upright> SoftwareCopy::Clip(const RenderTarget::PixelRect& source,
                                                        const SDL_FRect& destination,
                                                        const SDL_Rect& visible) {
    Upright copy{{source.x, source.y, source.width, source.height}, destination};
    SDL_FRect& d = copy.destination;
    // Both axes must be close, otherwise the copy is scaled on both.
    if (Close(d.w, source.width) && Close(d.h, source.height)) {
        // Keeps the centre and lands on whole pixels: 64 texture pixels drawn 65 wide from x 10
        // have their centre at 42.5 and start at 10.5, rounded to 11.
        float cx = d.x + d.w / 2, cy = d.y + d.h / 2;
        d = {std::round(cx - source.width / 2.0f), std::round(cy - source.height / 2.0f),
             float(source.width), float(source.height)};
        // A copy without scaling is clipped by SDL itself, exactly.
        bool shows = d.x < visible.x + visible.w && d.x + d.w > visible.x &&
                     d.y < visible.y + visible.h && d.y + d.h > visible.y;
        return shows ? std::optional(copy) : std::nullopt;
    }
    SDL_Rect& s = copy.source;
    if (!ClipAxis(s.x, s.w, d.x, d.w, float(visible.x), float(visible.x + visible.w)) ||
        !ClipAxis(s.y, s.h, d.y, d.h, float(visible.y), float(visible.y + visible.h)))
        return std::nullopt;
    return copy;
}

std::array<SDL_Vertex, 4> SoftwareCopy::Turned(const RenderTarget::PixelRect& source,
                                               SDL_Point textureSize, const SDL_FRect& d,
                                               SDL_FPoint pivot, float degrees, bool flipX,
                                               bool flipY, SDL_Color color) {
    // At least 1, so a texture size of zero cannot divide by zero.
    float w = float(std::max(textureSize.x, 1)), h = float(std::max(textureSize.y, 1));
    float u0 = source.x / w, u1 = (source.x + source.width) / w;
    float v0 = source.y / h, v1 = (source.y + source.height) / h;
    // Flips swap texture coordinates and leave the corners alone, so the picture is mirrored
    // within its rectangle before the turn.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Neighbouring corners follow each other round the quad; the caller's triangles 0, 1, 2 and 0,
    // 2, 3 rely on this order.
    const SDL_FPoint corners[4] = {
        {d.x, d.y}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}};
    const SDL_FPoint uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    // Output rows grow downwards, so counter-clockwise on screen is a negative angle here.
    float radians = -degrees * kDeg2Rad, c = std::cos(radians), sn = std::sin(radians);
    std::array<SDL_Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        // Turned as an offset from the pivot: at 90 degrees a corner 10 to the right of it ends 10
        // above it, at y - 10.
        float x = corners[i].x - pivot.x, y = corners[i].y - pivot.y;
        quad[i] = {{pivot.x + x * c - y * sn, pivot.y + x * sn + y * c}, color, uvs[i]};
    }
    return quad;
}

}  // namespace engine
