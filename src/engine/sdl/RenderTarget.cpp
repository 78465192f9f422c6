/*
 * Draws sprites, filled rectangles and text through an SDL renderer, in view coordinates with the
 * origin at the bottom left. BeginFrame() advances the frame counter, clears the output and sets
 * the viewport, so it must come before the frame's drawing, and SetView() before it. A sprite or
 * text draw builds a key, takes the texture kept under it or rasterises a new one, and ends in
 * Copy(), which tints and turns it. EndFrame() drops textures by the frame they were last used in.
 * Clips form a stack in which an inner one can only narrow the outer.
 */
#include "RenderTarget.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/sdl/Fonts.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Textures unused for this many frames are dropped.
constexpr int64_t kKeepFrames = 300;
// Vector sprites are rasterised at widths a twelfth of an octave apart.
constexpr float kBucketsPerOctave = 12;
constexpr int kMaxTextureSide = 4096;

Uint8 Byte(float v) {
    return Uint8(std::lround(Clamp01(v) * 255));
}

// Rounds a width up to a step, so a sprite that grows smoothly is not rasterised anew at each
// size. Width 100 is 79.7 steps, taken as 80, which gives 102 pixels; 96 to 101 share it. The
// small subtraction keeps an exact step in place: 128 is step 84 and should not slip to 85.
int BucketWidth(float width) {
    float steps = std::ceil(std::log2(std::max(width, 1.0f)) * kBucketsPerOctave - 1e-3f);
    int bucket = int(std::ceil(std::exp2(steps / kBucketsPerOctave)));
    return std::clamp(bucket, 1, kMaxTextureSide);
}

void AppendField(std::string& key, int64_t value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    key += '\x1f';
    key.append(digits, end);
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &out);
    return out;
}

// The text's lines on one transparent surface, each aligned within the widest.
SDL_Surface* RenderLines(const TextLayout& layout, TTF_Font* font, HorizontalAlign align) {
    int width = std::max(1, int(layout.size.x)), height = std::max(1, int(layout.size.y));
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    // Transparent white, not black: linear scaling mixes neighbouring pixels, and black would
    // darken the edges.
    SDL_FillRect(block, nullptr, 0x00FFFFFF);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line =
            TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), {255, 255, 255, 255});
        if (!line) continue;
        int slack = width - layout.widths[i];
        int x = align == HorizontalAlign::Left     ? 0
                : align == HorizontalAlign::Center ? slack / 2
                                                   : slack;
        SDL_Rect at{x, int(i) * layout.lineStep, line->w, line->h};
        // Lines replace the transparent pixels rather than blend with them, which would darken
        // the glyphs' edges.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, block, &at);
        SDL_FreeSurface(line);
    }
    return block;
}

}  // namespace

RenderTarget::RenderTarget(SDL_Renderer* renderer) : RenderTarget(renderer, nullptr) {}

// A surface marks the target as owner of both it and the renderer, and the view covers it whole.
// Without one the view stays empty until SetView().
RenderTarget::RenderTarget(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    if (surface_) view_ = {0, 0, surface_->w, surface_->h};
}

std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("[Render] cannot create a software renderer: {0}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(renderer, surface));
}

RenderTarget::~RenderTarget() {
    // Textures belong to the renderer, so they go first; a borrowed renderer must still exist
    // here.
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

void RenderTarget::BeginFrame(Color background) {
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The whole output turns black first; the viewport then narrows to the view, and only that
    // part takes the background.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // From here on SDL's coordinates count from the view's corner, which is why ToOutput() adds no
    // view offset.
    SDL_RenderSetViewport(renderer_, &view_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b),
                           255);
    SDL_RenderFillRect(renderer_, nullptr);
}

void RenderTarget::EndFrame() {
    std::erase_if(textures_, [&](auto& entry) {
        // A texture last used in frame 10 survives frame 310 and goes at the end of frame 311.
        if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// Flips y and moves the origin from the bottom to the top edge: in a view 720 high, a rectangle at
// y 100 and 50 high starts at 570.
SDL_FRect RenderTarget::ToOutput(const Rect& r) const {
    return {r.x, float(view_.h) - r.y - r.height, r.width, r.height};
}

SDL_FPoint RenderTarget::ToOutput(Vector2 p) const {
    return {p.x, float(view_.h) - p.y};
}

RenderTarget::Texture* RenderTarget::Find() {
    auto it = textures_.find(key_);
    if (it == textures_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

// Takes over the surface and frees it whether or not a texture results. The pointer returned stays
// good until EndFrame() drops the entry, as adding others to the map does not move it.
const RenderTarget::Texture* RenderTarget::Keep(const std::string& key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Texture entry{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning("[Render] cannot make a texture: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return &(textures_[key] = entry);
}

const RenderTarget::Texture* RenderTarget::SpriteTexture(const Sprite& sprite, float fullWidth) {
    int width = sprite.isVector() ? BucketWidth(fullWidth) : 0;
    key_.clear();
    key_ += 's';
    AppendField(key_, int64_t(sprite.id()));
    AppendField(key_, width);
    if (Texture* t = Find()) return t;
    return Keep(key_, sprite.Rasterize(width));
}

const RenderTarget::Texture* RenderTarget::TextTexture(std::string_view utf8,
                                                       const TextStyle& style, float wrapWidth) {
    const TextLayout& layout = Fonts::Layout(utf8, style, wrapWidth);
    if (layout.lines.empty() || layout.size.x <= 0) return nullptr;
    int size = Fonts::PixelSize(style);
    key_.clear();
    key_ += 't';
    key_ += style.font;
    // Colour is not in the key: the lines are white and Copy() tints them, so a colour change
    // reuses the texture.
    for (int64_t field : {int64_t(size), int64_t(Fonts::WrapWidth(style, wrapWidth)),
                          int64_t(std::lround(style.lineSpacing * 1000)), int64_t(style.hAlign)})
        AppendField(key_, field);
    key_ += '\x1f';
    key_ += utf8;
    if (Texture* t = Find()) return t;
    TTF_Font* font = Fonts::Get(style.font, size);
    return font ? Keep(key_, RenderLines(layout, font, style.hAlign)) : nullptr;
}

void RenderTarget::Copy(const Texture& texture, const SDL_Rect& source, const Rect& destination,
                        Vector2 pivot, float rotation, SDL_RendererFlip flip, Color color) {
    SDL_SetTextureColorMod(texture.texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture.texture, Byte(color.a));
    SDL_FRect dst = ToOutput(destination);
    SDL_FPoint center = ToOutput(pivot);
    // SDL wants the centre relative to the destination's corner and turns clockwise for positive
    // angles, hence the minus below.
    center = {center.x - dst.x, center.y - dst.y};
    SDL_RenderCopyExF(renderer_, texture.texture, &source, &dst, -rotation, &center, flip);
}

void RenderTarget::DrawSprite(const Sprite& sprite, const Placement& where,
                              const SpriteStyle& style) {
    const Rect& r = where.rect;
    if (r.width <= 0 || r.height <= 0 || style.color.a <= 0) return;
    if (style.uv.width <= 0 || style.uv.height <= 0) return;
    // Asks for the whole image's width: 100 pixels showing half of it need 200.
    const Texture* texture = SpriteTexture(sprite, r.width / style.uv.width);
    if (!texture) return;
    const Rect& uv = style.uv;
    // uv counts from the bottom and texture rows from the top: the lowest quarter of 200 rows
    // starts at row 150. At least one pixel is taken, so a thin uv still draws.
    SDL_Rect source{int(std::lround(uv.x * texture->width)),
                    int(std::lround((1 - uv.y - uv.height) * texture->height)),
                    std::max(1, int(std::lround(uv.width * texture->width))),
                    std::max(1, int(std::lround(uv.height * texture->height)))};
    int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    Copy(*texture, source, r, r.At(where.pivot), where.rotation, SDL_RendererFlip(flip),
         style.color);
}

void RenderTarget::FillRect(const Placement& where, Color color) {
    const Rect& r = where.rect;
    if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // BeginFrame() leaves blending off, so it is turned on here.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (where.rotation == 0) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect dst = ToOutput(r);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    Vector2 pivot = r.At(where.pivot);
    SDL_Vertex corners[4];
    // Corners run from the bottom left round to the top left; the two triangles share the diagonal
    // between corners 0 and 2.
    const Vector2 points[4] = {r.min(), {r.xMax(), r.y}, r.max(), {r.x, r.yMax()}};
    for (int i = 0; i < 4; ++i) {
        Vector3 turned = RotateZ(points[i] - pivot, where.rotation);
        corners[i] = {ToOutput(pivot + turned.xy()), c, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, corners, 4, indices, 6);
}

void RenderTarget::DrawText(std::string_view utf8, const Placement& where, const TextStyle& style) {
    const Rect& box = where.rect;
    if (utf8.empty() || style.color.a <= 0) return;
    const Texture* texture = TextTexture(utf8, style, box.width);
    if (!texture) return;
    float w = float(texture->width), h = float(texture->height);
    float x = box.x, y = box.y;
    if (style.hAlign == HorizontalAlign::Center) x += (box.width - w) / 2;
    if (style.hAlign == HorizontalAlign::Right) x += box.width - w;
    // y grows upwards, so bottom alignment needs no shift; text 40 high in a box of 100 moves up
    // 60 for the top and 30 for the middle.
    if (style.vAlign == VerticalAlign::Top) y += box.height - h;
    if (style.vAlign == VerticalAlign::Middle) y += (box.height - h) / 2;
    // Upright text sits on whole pixels, where glyphs stay sharp.
    if (where.rotation == 0) {
        x = std::round(x);
        y = std::round(y);
    }
    SDL_Rect source{0, 0, texture->width, texture->height};
    // Turns about the box's pivot, not the text's, so text keeps its place in a turned box.
    Copy(*texture, source, {x, y, w, h}, box.At(where.pivot), where.rotation, SDL_FLIP_NONE,
         style.color);
}

void RenderTarget::PushClip(const Rect& rect) {
    SDL_FRect f = ToOutput(rect);
    // w and h hold the right and bottom edges until the two lines below. Rounding outwards keeps
    // partly covered pixels: x 10.4 and width 5.2 become 10 to 16.
    SDL_Rect clip{int(std::floor(f.x)), int(std::floor(f.y)), int(std::ceil(f.x + f.w)),
                  int(std::ceil(f.y + f.h))};
    clip.w -= clip.x;
    clip.h -= clip.y;
    if (!clips_.empty()) clip = Intersect(clip, clips_.back());
    clips_.push_back(clip);
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void RenderTarget::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

uint32_t RenderTarget::ReadPixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= view_.w || y >= view_.h) return 0;
    // SDL batches drawing, so pending commands must reach the surface before it is read.
    SDL_RenderFlush(renderer_);
    int row = view_.y + view_.h - 1 - y, column = view_.x + x;
    auto* line = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(line)[column];
    // Moves alpha from the top byte to the lowest: 0xFF102030 becomes 0x102030FF.
    return (argb << 8) | (argb >> 24);
}

bool RenderTarget::SavePng(const std::filesystem::path& file) {
    if (!surface_) return false;
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, file.string().c_str()) == 0) return true;
    Log::Error("[Render] cannot write the screenshot {0}: {1}", file.string(), IMG_GetError());
    return false;
}

}  // namespace engine
