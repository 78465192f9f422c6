#pragma once
// Where a frame is drawn. A backend implements the primitives below (textures it owns behind
// opaque ids, textured and filled quads, clipping, reading pixels back); this class keeps the
// textures of sprites and text for its target, so steady frames rasterise nothing, and the clip
// stack. Coordinates are the game view's (see Graphics).
//
// Vector sprites are rasterised at the bucket nearest the width drawn (RasterBuckets). An exact
// target (the default: screenshots, tests) rasterises a missing bucket before drawing; one that
// is not (a window, every drawn frame) asks its worker for it and draws the nearest bucket it
// has meanwhile, or, when it has none, a small stand-in rasterised at once. Textures unused for
// half a second go, and past the texture budget the ones used longest ago go first.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rasterizer.h"
#include "engine/util/Math.h"

namespace engine {

class RenderTarget {
public:
    // A texture of the backend's; 0 is none.
    using TextureId = uint32_t;

    // Whole pixels: of a texture with the origin at its top left, or of the view with the origin
    // at its bottom left.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    struct TexturedQuad {
        TextureId texture = 0;
        PixelRect source;
        Rect destination;
        Vector2 pivot;  // view point the quad turns about
        float rotation = 0;
        bool flipX = false, flipY = false;
        Color color;  // multiplies the texels, alpha included
    };

    // A window rasterises a new bucket once it has been drawn at for this many frames (0.1 s),
    // or at once when the nearest bucket it has is this far off (4 buckets): a zoom makes a
    // few sizes, not every one it passes.
    static constexpr int64_t kHeldFrames = 6;
    static constexpr float kFarOctaves = 4 / 24.0f;
    // Textures unused for this many frames go: half a second.
    static constexpr int64_t kKeepFrames = 30;
    static constexpr size_t kDefaultBudgetBytes = 64 << 20;

    // The bytes every target's textures may take before the least recently used go (textures
    // drawn in the frame stay). From the device profile.
    static void SetTextureBudget(size_t bytes);
    static size_t textureBudget();

    RenderTarget() = default;
    virtual ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Size of the game view in pixels.
    virtual Vector2 viewSize() const = 0;

    // Whether missing sizes of vector sprites are rasterised before they are drawn (see above).
    void SetExact(bool exact) { exact_ = exact; }
    // Waits for the worker's rasterisations asked for so far (tests).
    void WaitForRasterizer() { rasterizer_.Wait(); }

    // Clears the output (bars black) and the game view to `background`; takes in what the
    // worker rasterised.
    void BeginFrame(Color background);
    // Drops textures that went unused for a while, and the oldest past the budget.
    void EndFrame();

    void DrawSprite(const Sprite& sprite, const Placement& where, const SpriteStyle& style);
    // Triangles (three indices each) of one sprite rasterised `fullWidth` pixels wide: a shape
    // of any outline for about the cost of one sprite.
    void DrawSpriteMesh(const Sprite& sprite, float fullWidth, std::span<const MeshVertex> vertices,
                        std::span<const int> indices, Color color);
    void FillRect(const Placement& where, Color color);
    void DrawText(std::string_view utf8, const Placement& where, const TextStyle& style);
    void PushClip(const Rect& rect);
    void PopClip();

    // Targets with pixels of their own: a pixel of the game view, origin at the bottom left,
    // as 0xRRGGBBAA (0 elsewhere), and the view as a PNG (a BMP, which takes no encoding, when
    // the name ends in .bmp).
    virtual uint32_t ReadPixel(int x, int y) { return 0; }
    virtual bool SaveImage(const std::filesystem::path& file) { return false; }
    size_t textureCount() const { return textures_.size(); }
    size_t textureBytes() const { return textureBytes_; }

protected:
    // Texture ids a target gives out stay valid until DestroyTexture, or until the target goes
    // (a target destroys the textures still alive itself).
    virtual TextureId CreateTexture(const Bitmap& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual void Clear(Color background) = 0;
    virtual void Draw(const TexturedQuad& quad) = 0;
    virtual void DrawMesh(TextureId texture, std::span<const MeshVertex> vertices,
                          std::span<const int> indices, Color color) = 0;
    virtual void Fill(const Placement& where, Color color) = 0;
    // Limits drawing to a rectangle of the view; null lifts the limit.
    virtual void SetClip(const PixelRect* clip) = 0;

private:
    struct Texture {
        TextureId id = 0;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
        uint64_t sprite = 0;  // a vector sprite's id, with the bucket it was rasterised at
        int bucket = 0;
        size_t bytes() const { return size_t(width) * size_t(height) * 4; }
    };
    const Texture* SpriteTexture(const Sprite& sprite, float fullWidth);
    const Texture* VectorTexture(const Sprite& sprite, float fullWidth);
    // The texture of a vector sprite at a bucket it has, marked as used; null if it has none.
    Texture* FindBucket(uint64_t sprite, int bucket);
    // Its texture at the bucket nearest `bucket` that it has; null if it has none.
    Texture* FindNearest(uint64_t sprite, int bucket);
    // Rasterised on this thread and kept.
    Texture* RasterizeNow(const Sprite& sprite, int bucket);
    // Whether the sprite has been drawn at `bucket` for kHeldFrames frames running.
    bool Held(uint64_t sprite, int bucket);
    Texture* KeepBucket(uint64_t sprite, int bucket, const Bitmap& pixels);
    // Kept, with the log line that says so.
    Texture* KeepRasterized(uint64_t sprite, const std::string& name, int bucket,
                            const Bitmap& pixels);
    void TakeRasterized();
    const Texture* TextTexture(std::string_view utf8, const TextStyle& style, float wrapWidth);
    // The texture under key_, marked as used this frame.
    Texture* Find();
    Texture* Keep(const Bitmap* pixels);
    void Drop(std::unordered_map<std::string, Texture>::iterator texture);
    void KeepWithinBudget();

    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<uint64_t, std::vector<int>> buckets_;  // a vector sprite's, as kept
    struct Wanted {
        int bucket = 0;
        int64_t since = 0, last = 0;  // frames it has been drawn at since, and last
    };
    std::unordered_map<uint64_t, Wanted> wanted_;  // by vector sprite with textures
    size_t textureBytes_ = 0;
    std::vector<PixelRect> clips_;
    std::string key_;  // built in place for each look-up, so steady frames allocate nothing
    int64_t frame_ = 0;
    bool exact_ = true;
    std::vector<std::pair<int64_t, std::string>> byAge_;  // reused when over the budget
    Rasterizer rasterizer_;  // last: its worker stops before the rest goes
};

}  // namespace engine
