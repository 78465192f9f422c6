/*
 * Draws textured quads, meshes and filled rectangles through an SDL renderer, and reads the result
 * back when it owns the surface drawn on. Callers give positions in view pixels counted from the
 * bottom left; ToOutput turns them over for SDL, and the viewport adds the view's offset. Clear
 * sets that viewport, so a changed view takes effect only from the next Clear. Textures are
 * reached by ids that index a table and are reused once freed. On a software renderer, sprites go
 * through SoftwareCopy, which needs the clip remembered by SetClip.
 */
#include "SdlRenderTarget.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "SoftwareCopy.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Clamped first, as a value outside 0 to 1 would wrap round in the byte; 0.5 gives 127.5, rounded
// to 128.
Uint8 Byte(float v) {
    return Uint8(std::lround(Clamp01(v) * 255));
}

}  // namespace

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer) : SdlRenderTarget(renderer, nullptr) {}

// A surface passed here makes the target own both it and the renderer; a null one means the
// renderer is borrowed.
SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    if (surface_) view_ = {0, 0, surface_->w, surface_->h};
    SDL_RendererInfo info{};
    // Asked of the renderer rather than taken from surface_, since a borrowed renderer can be a
    // software one too.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<SdlRenderTarget> SdlRenderTarget::CreateSoftware(int width, int height) {
    // A size of zero or less becomes one pixel, so SDL is still asked for a real surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("[Render] cannot create a software renderer: {0}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderTarget>(new SdlRenderTarget(renderer, surface));
}

SdlRenderTarget::~SdlRenderTarget() {
    // Textures go before the renderer: destroying a renderer frees its textures, and the pointers
    // here would then dangle. A borrowed renderer must therefore outlive this target.
    for (SDL_Texture* texture : textures_)
        if (texture) SDL_DestroyTexture(texture);
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

RenderTarget::TextureId SdlRenderTarget::CreateTexture(const Bitmap& pixels) {
    // The pixels are only read while the texture is made.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels.pixels.data()), pixels.width, pixels.height, 32,
        pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (!texture) {
        // 0 is the id for failure, which is why ids start at 1 and the table is indexed by id - 1.
        Log::Warning("[Render] cannot make a texture: {0}", SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (freeIds_.empty()) {
        textures_.push_back(texture);
        return TextureId(textures_.size());
    }
    // The id freed last is handed out first, so the table grows only when no slot is free.
    TextureId id = freeIds_.back();
    freeIds_.pop_back();
    textures_[id - 1] = texture;
    return id;
}

// The id must be a live one: freed twice, it would be listed twice and later name two textures at
// once.
void SdlRenderTarget::DestroyTexture(TextureId id) {
    SDL_DestroyTexture(textures_[id - 1]);
    textures_[id - 1] = nullptr;
    freeIds_.push_back(id);
}

void SdlRenderTarget::Clear(Color background) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // From here SDL measures coordinates from the view's corner, and the fill below covers the
    // view alone, leaving the rest of the output black.
    SDL_RenderSetViewport(renderer_, &view_);
    // Without blending the background replaces what was there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b),
                           255);
    SDL_RenderFillRect(renderer_, nullptr);
}

SDL_FRect SdlRenderTarget::ToOutput(const Rect& r) const {
    // The rectangle's top edge becomes its y: in a view 600 high, y 100 and height 50 give 600 -
    // 100 - 50 = 450.
    return {r.x, float(view_.h) - r.y - r.height, r.width, r.height};
}

SDL_FPoint SdlRenderTarget::ToOutput(Vector2 p) const {
    return {p.x, float(view_.h) - p.y};
}

void SdlRenderTarget::Draw(const TexturedQuad& q) {
    SDL_Texture* texture = textures_[q.texture - 1];
    SDL_Color c{Byte(q.color.r), Byte(q.color.g), Byte(q.color.b), Byte(q.color.a)};
    SDL_FRect dst = ToOutput(q.destination);
    bool upright = q.rotation == 0 && !q.flipX && !q.flipY;
    if (software_ && !upright) return DrawTurned(texture, q, dst, c);
    // Modulation is state of the texture, so it is set again for each copy; the last sprite to use
    // the texture may have had another colour.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_Rect source{q.source.x, q.source.y, q.source.width, q.source.height};
    if (software_) {
        // An empty result means no part of the sprite shows, and nothing is drawn.
        auto copy = SoftwareCopy::Clip(q.source, dst, Visible());
        if (copy) SDL_RenderCopyF(renderer_, texture, &copy->source, &copy->destination);
        return;
    }
    // The plain copy: the turning one takes a slower path.
    if (upright) {
        SDL_RenderCopyF(renderer_, texture, &source, &dst);
        return;
    }
    // SDL wants the centre of turning relative to the destination's corner, and turns clockwise
    // for positive angles, hence the negated rotation below.
    SDL_FPoint center = ToOutput(q.pivot);
    center = {center.x - dst.x, center.y - dst.y};
    int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &source, &dst, -q.rotation, &center,
                      SDL_RendererFlip(flip));
}

void SdlRenderTarget::DrawTurned(SDL_Texture* texture, const TexturedQuad& q, const SDL_FRect& dst,
                                 SDL_Color color) {
    SDL_Point size{0, 0};
    // The size is needed to turn source pixels into texture coordinates from 0 to 1.
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    // The vertices carry the colour; a modulation left on the texture would apply twice.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    auto quad = SoftwareCopy::Turned(q.source, size, dst, ToOutput(q.pivot), q.rotation, q.flipX,
                                     q.flipY, color);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, quad.data(), 4, indices, 6);
}

SDL_Rect SdlRenderTarget::Visible() const {
    // In view pixels from the view's own corner, like the destinations it is compared with, so
    // view_.x and view_.y play no part.
    SDL_Rect view{0, 0, view_.w, view_.h};
    if (!clip_) return view;
    SDL_Rect clipped{};
    return SDL_IntersectRect(&view, &*clip_, &clipped) ? clipped : SDL_Rect{0, 0, 0, 0};
}

void SdlRenderTarget::DrawMesh(TextureId id, std::span<const MeshVertex> vertices,
                               std::span<const int> indices, Color color) {
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Clearing keeps the capacity, so a mesh no larger than an earlier one allocates nothing.
    mesh_.clear();
    for (const MeshVertex& v : vertices)
        mesh_.push_back({ToOutput(v.position), c, {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(renderer_, textures_[id - 1], mesh_.data(), int(mesh_.size()),
                       indices.data(), int(indices.size()));
}

void SdlRenderTarget::Fill(const Placement& where, Color color) {
    const Rect& r = where.rect;
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Set on each call because Clear leaves blending off; it also governs the untextured triangles
    // of the turned case.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (where.rotation == 0) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect dst = ToOutput(r);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    Vector2 pivot = r.At(where.pivot);
    SDL_Vertex corners[4];
    const Vector2 points[4] = {r.min(), {r.xMax(), r.y}, r.max(), {r.x, r.yMax()}};
    // Corners turn in view space, where y grows upwards, and only then are converted to output
    // coordinates.
    for (int i = 0; i < 4; ++i) {
        Vector3 turned = RotateZ(points[i] - pivot, where.rotation);
        corners[i] = {ToOutput(pivot + turned.xy()), c, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, corners, 4, indices, 6);
}

void SdlRenderTarget::SetClip(const PixelRect* clip) {
    if (!clip) {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Kept as well as given to SDL, because Visible cuts software copies with it. It is converted
    // with the view's height at this moment, so a view resized later needs the clip set again.
    clip_ = SDL_Rect{clip->x, view_.h - clip->y - clip->height, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &*clip_);
}

uint32_t SdlRenderTarget::ReadPixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= view_.w || y >= view_.h) return 0;
    // SDL may still hold drawing commands in a batch; the surface has them only after a flush.
    SDL_RenderFlush(renderer_);
    // y counts from the bottom of the view: in a view 100 high at the top of the surface, y 0
    // reads row 99.
    int row = view_.y + view_.h - 1 - y, column = view_.x + x;
    auto* line = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(line)[column];
    // Moves alpha from the top byte to the bottom: ARGB 0xFF102030 is returned as RGBA 0x102030FF.
    return (argb << 8) | (argb >> 24);
}

bool SdlRenderTarget::SaveImage(const std::filesystem::path& file) {
    if (!surface_) return false;
    SDL_RenderFlush(renderer_);
    const std::string name = file.string();
    // Only the exact extension .bmp selects BMP; any other name is written as PNG. The whole
    // surface is saved, not just the view.
    int failed = file.extension() == ".bmp" ? SDL_SaveBMP(surface_, name.c_str())
                                            : IMG_SavePNG(surface_, name.c_str());
    if (failed == 0) return true;
    Log::Error("[Render] cannot write the screenshot {0}: {1}", name, SDL_GetError());
    return false;
}

}  // namespace engine
