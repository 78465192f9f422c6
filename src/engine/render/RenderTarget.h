#pragma once
// Where a frame is drawn. A backend implements the primitives below (textures it owns behind
// opaque ids, textured and filled quads, clipping, reading pixels back); this class keeps the
// textures of sprites and text for its target, so steady frames rasterise nothing, and the clip
// stack. Coordinates are the game view's (see Graphics).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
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

    // Once a vector sprite is drawn at one width for this many frames running, its texture is
    // rasterised at exactly that width, so steady frames copy pixels one to one instead of
    // scaling them. Half a second: a pulsing sprite lingers at its extremes for less.
    static constexpr int kSettleFrames = 30;

    RenderTarget() = default;
    virtual ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Size of the game view in pixels.
    virtual Vector2 viewSize() const = 0;

    // Clears the output (bars black) and the game view to `background`.
    void BeginFrame(Color background);
    // Drops textures that went unused for a while.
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
        int rasterised = 0;    // the width a vector sprite's texture was rasterised for
        int wanted = 0;        // the width last asked of it
        int steadyFrames = 0;  // frames in a row it was asked for
    };
    // Whether a texture has been asked for the same width long enough to rasterise it so.
    bool Settled(Texture& texture, int wanted) const;
    const Texture* SpriteTexture(const Sprite& sprite, float fullWidth);
    const Texture* TextTexture(std::string_view utf8, const TextStyle& style, float wrapWidth);
    // The texture under key_, marked as used this frame.
    Texture* Find();
    Texture* Keep(const Bitmap* pixels);

    std::unordered_map<std::string, Texture> textures_;
    std::vector<PixelRect> clips_;
    std::string key_;  // built in place for each look-up, so steady frames allocate nothing
    int64_t frame_ = 0;
};

}  // namespace engine
