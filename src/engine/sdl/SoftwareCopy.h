#pragma once
// How a software renderer copies a texture without temporaries. SDL's software copy scales a
// destination that reaches past its surface into a temporary surface the size of the whole
// destination, and its turning copy makes one the size of the whole sprite: every frame, for
// every such sprite. So an upright copy is cut to the visible part first (and drawn 1:1 when
// the sizes are close), and a turned or flipped one becomes two textured triangles, which are
// drawn pixel by pixel inside the visible part.
#include <SDL.h>

#include <array>
#include <optional>

#include "engine/render/RenderTarget.h"

namespace engine {

class SoftwareCopy {
public:
    // A texture this much larger or smaller than where it is drawn (or one pixel) is drawn at
    // its own size, centred there: a plain copy, as crisp as the texture.
    static constexpr float kOneToOne = 0.02f;

    struct Upright {
        SDL_Rect source;
        SDL_FRect destination;
    };
    // The part of `source` that lands inside `visible` (output pixels) when it is drawn into
    // `destination`; none when nothing shows. Clipped edges round to whole texture pixels,
    // which moves them by at most half a texture pixel.
    static std::optional<Upright> Clip(const RenderTarget::PixelRect& source,
                                       const SDL_FRect& destination, const SDL_Rect& visible);

    // The corners (top left, top right, bottom right, bottom left of the destination) of a quad
    // turned by `degrees` counter-clockwise about `pivot`, all in output pixels, with the
    // texture coordinates of `source` in a texture `textureSize` large, flips applied.
    static std::array<SDL_Vertex, 4> Turned(const RenderTarget::PixelRect& source,
                                            SDL_Point textureSize, const SDL_FRect& destination,
                                            SDL_FPoint pivot, float degrees, bool flipX, bool flipY,
                                            SDL_Color color);
};

}  // namespace engine
