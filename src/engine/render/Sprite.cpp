/*
 * Builds sprites from asset names, files or pixels in memory, and rasterises them on request. Load
 * and FromFile read the bytes, LooksLikeSvg picks the kind, and Decode checks them with the
 * installed codec; a failure on the way gives null. A vector sprite keeps only its document and
 * size, and Rasterize later makes pixels from it through RasterCache, while a bitmap sprite holds
 * its pixels from the start. Load also goes through ResourceCache, first for the decoded asset and
 * then for each other combination of pixels-per-unit and pivot.
 */
#include "Sprite.h"

#include <cctype>
#include <string>

#include "engine/core/Drivers.h"
#include "engine/io/FileAssetReader.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RasterCache.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"

namespace engine {

namespace {

// Ids start at 1, so 0 can stand for no sprite. The counter takes no lock, so sprites are to be
// created on one thread.
uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
}

// Without the extension, the tag must start within the first 4096 bytes, which leaves room for an
// XML declaration or comments before it.
bool LooksLikeSvg(const std::filesystem::path& path, const std::string& bytes) {
    if (path.extension() == ".svg") return true;
    return bytes.find("<svg", 0) != std::string::npos && bytes.find("<svg") < 4096;
}

// The installed codec; null, with the reason in `error`, when there is none.
ImageCodec* Codec(std::string& error) {
    ImageCodec* codec = Drivers::Get().images.get();
    if (!codec) error = "no image codec installed";
    return codec;
}

std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, std::string& error) {
    ImageCodec* codec = Codec(error);
    return codec ? codec->Rasterize(svg, width, error) : std::nullopt;
}

// The separator keeps neighbouring fields apart: without it 1 then 23 and 12 then 3 would both add
// "123" to the key.
void AppendKey(std::string& key, float value) {
    key += '\x1f';
    key += ToText(value);
}

// The width and height the <svg> element declares, in pixels; none when it declares no size.
std::optional<Vector2> DeclaredSize(const std::string& svg) {
    size_t open = svg.find("<svg");
    size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    std::string_view tag(svg.data() + open, close - open);
    // Gives the attribute's number, or 0 when it is absent or not in a form accepted here. The
    // name must follow white space, so the end of "stroke-width" is not taken for "width", and "="
    // must come right after it.
    auto attribute = [&](std::string_view name) -> float {
        for (size_t at = tag.find(name); at != std::string_view::npos;
             at = tag.find(name, at + 1)) {
            bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
            size_t quote = at + name.size();
            if (!wordStart || quote + 1 >= tag.size() || tag[quote] != '=') continue;
            float value = 0;
            // Skips the "=" and the opening quote. In width="64px" parsing starts at the 6 and
            // stops at the p, giving 64; "100%" stops at the percent sign and is refused.
            const char* first = tag.data() + quote + 2;
            auto r = FromChars(first, tag.data() + tag.size(), value);
            if (r.ec == std::errc() && (*r.ptr == '"' || *r.ptr == '\'' || *r.ptr == 'p'))
                return value;
        }
        return 0;
    };
    float w = attribute("width"), h = attribute("height");
    // Both sides are needed; with one missing the size comes from the rasterised image instead.
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vector2{w, h};
}

}  // namespace

// A pixels-per-unit of zero or less becomes the default, so size() never divides by zero.
Sprite::Sprite(std::string name, float pixelsPerUnit, Vector2 pivot)
    : name_(std::move(name)),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      pivot_(pivot),
      id_(NextId()) {}

std::shared_ptr<Sprite> Sprite::Decode(std::string name, std::string bytes, bool svg,
                                       float pixelsPerUnit, Vector2 pivot) {
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), pixelsPerUnit, pivot));
    std::optional<Bitmap> image;
    std::optional<Vector2> declared;
    std::string error;
    if (svg) {
        // Held as a shared constant string, so variants of the sprite and rasterisations on other
        // threads can use it without copying.
        auto document = std::make_shared<const std::string>(std::move(bytes));
        sprite->svg_ = document;
        // A file that declares its size is only checked at a tiny size here: the screen's size
        // is rasterised when it is first drawn.
        declared = DeclaredSize(*document);
        // A document the raster cache knows rasterised before: no need to check it again.
        if (declared && RasterCache::Known(*document)) {
            sprite->pixelSize_ = *declared;
            return sprite;
        }
        // With no declared size the width passed is 0, and the size of the image that comes back
        // becomes the sprite's.
        image = RasterizeSvg(*document, declared ? 16 : 0, error);
    } else {
        ImageCodec* codec = Codec(error);
        if (codec) image = codec->Decode(bytes, error);
    }
    if (!image || image->width <= 0 || image->height <= 0) {
        Log::Warning("[Sprite] cannot decode \"{0}\": {1}", sprite->name_, error);
        return nullptr;
    }
    // The declared size wins over the image's: an SVG declared 64 by 32 and checked 16 wide stays
    // 64 by 32. The check image is then dropped, and bitmap_ stays empty for vector sprites.
    sprite->pixelSize_ = declared.value_or(Vector2{float(image->width), float(image->height)});
    if (!svg) sprite->bitmap_ = std::move(*image);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name, float pixelsPerUnit, Vector2 pivot) {
    // Decoded once per asset: other settings copy it, and a broken file warns once.
    auto decoded = ResourceCache::Get<Sprite>(name, [&]() -> std::shared_ptr<Sprite> {
        auto asset = Resources::Load(name, {".svg", ".png"});
        if (!asset) return nullptr;
        // Settled before the call to Decode, because the bytes are moved into it and the order in
        // which arguments are evaluated is not fixed.
        bool svg = LooksLikeSvg(asset->path, asset->bytes);
        return Decode(std::string(name), std::move(asset->bytes), svg, kDefaultPixelsPerUnit,
                      kDefaultPivot);
    });
    if (!decoded) return nullptr;
    // Made before comparing, so the constructor's correction counts: asking for 0 pixels per unit
    // with the default pivot becomes 100 and returns the decoded sprite itself.
    std::shared_ptr<Sprite> variant(new Sprite(decoded->name_, pixelsPerUnit, pivot));
    if (variant->pixelsPerUnit_ == decoded->pixelsPerUnit_ && pivot == decoded->pivot_)
        return decoded;
    std::string key(name);
    for (float field : {pixelsPerUnit, pivot.x, pivot.y}) AppendKey(key, field);
    // A variant has its own id but shares the decoded SVG document; a bitmap's pixels are copied.
    return ResourceCache::Get<Sprite>(key, [&] {
        variant->pixelSize_ = decoded->pixelSize_;
        variant->svg_ = decoded->svg_;
        variant->bitmap_ = decoded->bitmap_;
        return variant;
    });
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& path, float pixelsPerUnit,
                                         Vector2 pivot) {
    auto bytes = FileAssetReader().Read(path);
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
    Bitmap& image = sprite->bitmap_;
    image = {width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    // Rotates each pixel right by 8 bits, moving alpha from the lowest byte to the highest:
    // 0x112233FF becomes 0xFF112233.
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = (rgba[i] >> 8) | (rgba[i] << 24);  // RRGGBBAA -> AARRGGBB
    sprite->pixelSize_ = {float(width), float(height)};
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBitmap(std::string name, Bitmap bitmap, float pixelsPerUnit,
                                           Vector2 pivot) {
    // The pixel count must match the dimensions, so later code can rely on width times height
    // entries. Widening to size_t first keeps the product from overflowing int.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != size_t(bitmap.width) * size_t(bitmap.height))
        return nullptr;
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), pixelsPerUnit, pivot));
    sprite->pixelSize_ = {float(bitmap.width), float(bitmap.height)};
    sprite->bitmap_ = std::move(bitmap);
    return sprite;
}

// The width matters only for a vector sprite; a bitmap comes back at its own size.
std::optional<Bitmap> Sprite::Rasterize(int width) const {
    if (!isVector()) return bitmap_;
    return RasterizeDocument(*svg_, width, Drivers::Get().images.get());
}

std::optional<Bitmap> Sprite::RasterizeDocument(const std::string& svg, int width,
                                                ImageCodec* codec) {
    // A sprite drawn less than a pixel wide still gets one pixel, and widths of 1 and below share
    // one cache request.
    width = std::max(width, 1);
    // The codec comes from the caller, so nothing here looks up the installed drivers. A null
    // codec gives no image, and the codec's error text is not passed on.
    return RasterCache::Get(svg, width, [&]() -> std::optional<Bitmap> {
        std::string error;
        return codec ? codec->Rasterize(svg, width, error) : std::nullopt;
    });
}

}  // namespace engine
