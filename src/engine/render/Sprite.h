#pragma once
// An image to draw: an SVG (rasterised at the size it is drawn) or a bitmap (PNG), with its
// pixels-per-unit and pivot for the world. Files decode through the installed image codec.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/util/Math.h"

namespace engine {

class ImageCodec;

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;
    static constexpr Vector2 kDefaultPivot{0.5f, 0.5f};

    // "sprites/tooth" resolves to sprites/tooth.svg or .png under the assets folder. The same
    // name and settings give the same sprite while it is in use (the resource cache keeps it).
    // None, with one warning, when it is missing or broken.
    static std::shared_ptr<Sprite> Load(std::string_view name,
                                        float pixelsPerUnit = kDefaultPixelsPerUnit,
                                        Vector2 pivot = {0.5f, 0.5f});
    // An image file anywhere (a downloaded picture, for instance); not cached.
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& path,
                                            float pixelsPerUnit = kDefaultPixelsPerUnit,
                                            Vector2 pivot = {0.5f, 0.5f});
    // Plain pixels, 0xRRGGBBAA, rows from the top; for generated images and tests.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, const uint32_t* rgba,
                                              float pixelsPerUnit = kDefaultPixelsPerUnit,
                                              Vector2 pivot = {0.5f, 0.5f});

    // Pixels decoded elsewhere (a downloaded picture); none when the bitmap is empty.
    static std::shared_ptr<Sprite> FromBitmap(std::string name, Bitmap bitmap,
                                              float pixelsPerUnit = kDefaultPixelsPerUnit,
                                              Vector2 pivot = {0.5f, 0.5f});

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return name_; }
    // The image's own size in pixels (an SVG's declared size).
    Vector2 pixelSize() const { return pixelSize_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // 0..1 from the bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    // Size in world units.
    Vector2 size() const { return pixelSize_ / pixelsPerUnit_; }
    bool isVector() const { return svg_ != nullptr; }
    uint64_t id() const { return id_; }

    // A bitmap's pixels; empty for an SVG.
    const Bitmap& bitmap() const { return bitmap_; }
    // The image rasterised `width` pixels wide (an SVG, keeping its proportions, through the
    // raster cache) or a copy of it as it is (a bitmap); none when it cannot be decoded.
    std::optional<Bitmap> Rasterize(int width) const;
    // An SVG's document, which a rasterisation on another thread may share; null for a bitmap.
    const std::shared_ptr<const std::string>& document() const { return svg_; }
    // `svg` rasterised `width` pixels wide by `codec`, through the raster cache; any thread.
    static std::optional<Bitmap> RasterizeDocument(const std::string& svg, int width,
                                                   ImageCodec* codec);

private:
    Sprite(std::string name, float pixelsPerUnit, Vector2 pivot);
    static std::shared_ptr<Sprite> Decode(std::string name, std::string bytes, bool svg,
                                          float pixelsPerUnit, Vector2 pivot);

    std::string name_;
    float pixelsPerUnit_;
    Vector2 pivot_;
    Vector2 pixelSize_;
    uint64_t id_;
    std::shared_ptr<const std::string> svg_;  // the document, for vector sprites
    Bitmap bitmap_;                           // the pixels, for bitmaps
};

}  // namespace engine
