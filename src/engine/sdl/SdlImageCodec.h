#pragma once
// Images through SDL2_image: PNG and the other bitmaps it reads, and SVG rasterised at any
// width.
#include <optional>

#include "engine/render/ImageCodec.h"

struct SDL_Surface;

namespace engine {

class SdlImageCodec : public ImageCodec {
public:
    std::optional<Bitmap> Decode(std::string_view bytes, std::string& error) override;
    std::optional<Bitmap> Rasterize(std::string_view svg, int width, std::string& error) override;

    // A surface's pixels as a bitmap; frees the surface. None when it is null or cannot be
    // converted.
    static std::optional<Bitmap> ToBitmap(SDL_Surface* surface);
};

}  // namespace engine
