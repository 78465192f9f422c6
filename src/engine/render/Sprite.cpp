#include "Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "engine/io/Resources.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
}

bool LooksLikeSvg(const std::filesystem::path& path, const std::string& bytes) {
    if (path.extension() == ".svg") return true;
    return bytes.find("<svg", 0) != std::string::npos && bytes.find("<svg") < 4096;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Surface* RasterizeSvg(const std::string& svg, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, 0);  // leaves the stream open
    SDL_RWclose(rw);
    return ToArgb(surface);
}

// The width and height the <svg> element declares, in pixels; none when it declares no size.
std::optional<Vector2> DeclaredSize(const std::string& svg) {
    size_t open = svg.find("<svg");
    size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    std::string_view tag(svg.data() + open, close - open);
    auto attribute = [&](std::string_view name) -> float {
        for (size_t at = tag.find(name); at != std::string_view::npos;
             at = tag.find(name, at + 1)) {
            bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
            size_t quote = at + name.size();
            if (!wordStart || quote + 1 >= tag.size() || tag[quote] != '=') continue;
            float value = 0;
            const char* first = tag.data() + quote + 2;
            auto r = std::from_chars(first, tag.data() + tag.size(), value);
            if (r.ec == std::errc() && (*r.ptr == '"' || *r.ptr == '\'' || *r.ptr == 'p'))
                return value;
        }
        return 0;
    };
    float w = attribute("width"), h = attribute("height");
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vector2{w, h};
}

}  // namespace

Sprite::Sprite(std::string name, float pixelsPerUnit, Vector2 pivot)
    : name_(std::move(name)),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      pivot_(pivot),
      id_(NextId()) {}

Sprite::~Sprite() {
    SDL_FreeSurface(bitmap_);
}

std::shared_ptr<Sprite> Sprite::Decode(std::string name, std::string bytes, bool svg,
                                       float pixelsPerUnit, Vector2 pivot) {
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), pixelsPerUnit, pivot));
    SDL_Surface* image;
    std::optional<Vector2> declared;
    if (svg) {
        sprite->svg_ = std::move(bytes);
        // A file that declares its size is only checked at a tiny size here: the screen's size
        // is rasterised when it is first drawn.
        declared = DeclaredSize(sprite->svg_);
        image = RasterizeSvg(sprite->svg_, declared ? 16 : 0);
    } else {
        image = ToArgb(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
    }
    if (!image || image->w <= 0 || image->h <= 0) {
        Log::Warning("[Sprite] cannot decode \"{0}\": {1}", sprite->name_, IMG_GetError());
        SDL_FreeSurface(image);
        return nullptr;
    }
    sprite->pixelSize_ = declared.value_or(Vector2{float(image->w), float(image->h)});
    if (svg)
        SDL_FreeSurface(image);
    else
        sprite->bitmap_ = image;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name, float pixelsPerUnit, Vector2 pivot) {
    using Key = std::tuple<std::string, float, float, float>;
    static std::map<Key, std::shared_ptr<Sprite>> loaded;
    Key key{std::string(name), pixelsPerUnit, pivot.x, pivot.y};
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto path = Resources::Resolve(name, {".svg", ".png"});
    if (!path) return nullptr;
    auto bytes = ReadFile(*path);
    if (!bytes) {
        Log::Warning("[Sprite] cannot read {0}", path->string());
        return nullptr;
    }
    bool svg = LooksLikeSvg(*path, *bytes);
    auto sprite = Decode(std::string(name), std::move(*bytes), svg, pixelsPerUnit, pivot);
    if (sprite) loaded[key] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& path, float pixelsPerUnit,
                                         Vector2 pivot) {
    auto bytes = ReadFile(path);
    if (!bytes) {
        Log::Warning("[Sprite] cannot read {0}", path.string());
        return nullptr;
    }
    bool svg = LooksLikeSvg(path, *bytes);
    return Decode(path.string(), std::move(*bytes), svg, pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, const uint32_t* rgba,
                                           float pixelsPerUnit, Vector2 pivot) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    std::shared_ptr<Sprite> sprite(new Sprite("pixels", pixelsPerUnit, pivot));
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!image) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < width; ++x) {
            uint32_t p = rgba[y * width + x];
            row[x] = (p >> 8) | (p << 24);  // RRGGBBAA -> AARRGGBB
        }
    }
    sprite->bitmap_ = image;
    sprite->pixelSize_ = {float(width), float(height)};
    return sprite;
}

SDL_Surface* Sprite::Rasterize(int width) const {
    if (isVector()) return RasterizeSvg(svg_, std::max(width, 1));
    if (!bitmap_) return nullptr;
    return SDL_DuplicateSurface(bitmap_);
}

}  // namespace engine
