#pragma once
// Turns image files into pixels: bitmaps (PNG, JPEG, WebP) and SVG documents, rasterised at
// any width. A backend implements it; with none installed no image decodes.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // None, with the reason in `error`, when the bytes are no image this codec reads.
    virtual std::optional<Bitmap> Decode(std::string_view bytes, std::string& error) = 0;
    // The document `width` pixels wide, keeping its proportions; 0 is its own size.
    virtual std::optional<Bitmap> Rasterize(std::string_view svg, int width,
                                            std::string& error) = 0;
};

}  // namespace engine
