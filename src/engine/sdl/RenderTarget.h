#pragma once
// Where a frame is drawn: an SDL renderer (the window's, or a software one on a surface of its
// own for screenshots and tests) with the game view inside its output. Keeps the textures of
// sprites and text for that renderer, so steady frames rasterise nothing.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/util/Math.h"

namespace engine {

class RenderTarget {
public:
    // Draws through a renderer owned by someone else (the window's).
    explicit RenderTarget(SDL_Renderer* renderer);
    // A software renderer on a surface of its own; null (with an error) when SDL cannot make one.
    static std::unique_ptr<RenderTarget> CreateSoftware(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // The game view inside the renderer's output, in output pixels (origin at the top left).
    void SetView(const SDL_Rect& view) { view_ = view; }
    const SDL_Rect& view() const { return view_; }
    Vector2 viewSize() const { return {float(view_.w), float(view_.h)}; }

    // Clears the output (bars black) and the game view to `background`.
    void BeginFrame(Color background);
    // Drops textures that went unused for a while.
    void EndFrame();

    void DrawSprite(const Sprite& sprite, const Placement& where, const SpriteStyle& style);
    void FillRect(const Placement& where, Color color);
    void DrawText(std::string_view utf8, const Placement& where, const TextStyle& style);
    void PushClip(const Rect& rect);
    void PopClip();

    // Software targets: a pixel of the game view, origin at the bottom left, as 0xRRGGBBAA.
    uint32_t ReadPixel(int x, int y);
    bool SavePng(const std::filesystem::path& file);
    size_t textureCount() const { return textures_.size(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };
    RenderTarget(SDL_Renderer* renderer, SDL_Surface* surface);
    const Texture* SpriteTexture(const Sprite& sprite, float fullWidth);
    const Texture* TextTexture(std::string_view utf8, const TextStyle& style, float wrapWidth);
    // The texture under key_, marked as used this frame.
    Texture* Find();
    const Texture* Keep(const std::string& key, SDL_Surface* surface);
    // Copies a texture's source rectangle into a rectangle of the view, turned about `pivot`.
    void Copy(const Texture& texture, const SDL_Rect& source, const Rect& destination,
              Vector2 pivot, float rotation, SDL_RendererFlip flip, Color color);
    SDL_FRect ToOutput(const Rect& rect) const;
    SDL_FPoint ToOutput(Vector2 point) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned, with the renderer, by software targets
    SDL_Rect view_{0, 0, 0, 0};
    std::unordered_map<std::string, Texture> textures_;
    std::vector<SDL_Rect> clips_;
    std::string key_;  // built in place for each look-up, so steady frames allocate nothing
    int64_t frame_ = 0;
};

}  // namespace engine
