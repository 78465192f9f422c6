#include "SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

SDL_RWops* Reading(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

std::optional<Bitmap> Failed(std::string& error) {
    error = IMG_GetError();
    return std::nullopt;
}

// SDL_image leaks the parsed document when it finds no size in it: no width and height, no
// viewBox and no shape to measure. Such a document never reaches it.
bool HasNoSize(std::string_view svg) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return true;
    std::string_view tag = svg.substr(open, svg.find('>', open) - open);
    auto has = [](std::string_view text, std::string_view what) {
        return text.find(what) != std::string_view::npos;
    };
    if (has(tag, "viewBox") || (has(tag, "width") && has(tag, "height"))) return false;
    for (std::string_view shape : {"<path", "<rect", "<circle", "<ellipse", "<line", "<poly"})
        if (has(svg, shape)) return false;
    return true;
}

// Bitmaps come from outside (downloaded images): only the formats we serve are read, each by its
// own loader. Left to guess, SDL_image tries every format it knows on unknown bytes, SVG too,
// and its SVG loader leaks on such input.
using Loader = SDL_Surface* (*)(SDL_RWops*);
Loader BitmapLoader(SDL_RWops* rw) {
    if (IMG_isPNG(rw)) return IMG_LoadPNG_RW;
    if (IMG_isJPG(rw)) return IMG_LoadJPG_RW;
    if (IMG_isWEBP(rw)) return IMG_LoadWEBP_RW;
    return nullptr;
}

}  // namespace

std::optional<Bitmap> SdlImageCodec::ToBitmap(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != surface) SDL_FreeSurface(surface);
    if (!argb) return std::nullopt;
    Bitmap bitmap{argb->w, argb->h, std::vector<uint32_t>(size_t(argb->w) * size_t(argb->h))};
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(bitmap.pixels.data() + size_t(y) * argb->w,
                    static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch,
                    size_t(argb->w) * 4);
    SDL_FreeSurface(argb);
    return bitmap;
}

std::optional<Bitmap> SdlImageCodec::Decode(std::string_view bytes, std::string& error) {
    SDL_RWops* rw = Reading(bytes);
    Loader load = rw ? BitmapLoader(rw) : nullptr;
    if (!load) {
        if (rw) SDL_RWclose(rw);
        error = "not a PNG, JPEG or WebP image";
        return std::nullopt;
    }
    SDL_Surface* surface = load(rw);
    SDL_RWclose(rw);
    auto bitmap = ToBitmap(surface);
    return bitmap ? bitmap : Failed(error);
}

std::optional<Bitmap> SdlImageCodec::Rasterize(std::string_view svg, int width,
                                               std::string& error) {
    if (HasNoSize(svg)) {
        error = "the document has no size and nothing to draw";
        return std::nullopt;
    }
    SDL_RWops* rw = Reading(svg);
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, 0);  // leaves the stream open
    SDL_RWclose(rw);
    auto bitmap = ToBitmap(surface);
    return bitmap ? bitmap : Failed(error);
}

}  // namespace engine
