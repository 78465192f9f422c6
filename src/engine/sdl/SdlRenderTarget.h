#pragma once
// A render target on an SDL renderer: the window's, or a software one on a surface of its own
// for screenshots and tests, with the game view inside its output.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/RenderTarget.h"

namespace engine {

class SdlRenderTarget : public RenderTarget {
public:
    // Draws through a renderer owned by someone else (the window's).
    explicit SdlRenderTarget(SDL_Renderer* renderer);
    // A software renderer on a surface of its own; null (with an error) when SDL cannot make one.
    static std::unique_ptr<SdlRenderTarget> CreateSoftware(int width, int height);
    ~SdlRenderTarget() override;

    // The game view inside the renderer's output, in output pixels (origin at the top left).
    void SetView(const SDL_Rect& view) { view_ = view; }
    const SDL_Rect& view() const { return view_; }
    Vector2 viewSize() const override { return {float(view_.w), float(view_.h)}; }

    uint32_t ReadPixel(int x, int y) override;
    bool SaveImage(const std::filesystem::path& file) override;

protected:
    TextureId CreateTexture(const Bitmap& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void Clear(Color background) override;
    void Draw(const TexturedQuad& quad) override;
    void DrawMesh(TextureId texture, std::span<const MeshVertex> vertices,
                  std::span<const int> indices, Color color) override;
    void Fill(const Placement& where, Color color) override;
    void SetClip(const PixelRect* clip) override;

private:
    SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_FRect ToOutput(const Rect& rect) const;
    SDL_FPoint ToOutput(Vector2 point) const;
    // A software renderer draws turned and flipped copies as two triangles.
    void DrawTurned(SDL_Texture* texture, const TexturedQuad& quad, const SDL_FRect& dst,
                    SDL_Color color);
    // The part of the view drawing may reach now (view pixels, top-left origin).
    SDL_Rect Visible() const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned, with the renderer, by software targets
    SDL_Rect view_{0, 0, 0, 0};
    std::optional<SDL_Rect> clip_;        // the clip in view pixels, while one is set
    bool software_ = false;               // copies are cut to the visible part (see SoftwareCopy)
    std::vector<SDL_Texture*> textures_;  // by id - 1; null where freed
    std::vector<TextureId> freeIds_;
    std::vector<SDL_Vertex> mesh_;  // kept, so steady frames allocate nothing
};

}  // namespace engine
