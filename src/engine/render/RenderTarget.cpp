/*
 * Turns sprites, text and rectangles into textured draws for a backend, which supplies the
 * texture, clip and draw primitives. Each textured draw builds a key in key_, looks it up with
 * Find, and on a miss makes pixels and stores them with Keep. Because key_ is shared, nothing may
 * rebuild it between those two steps. BeginFrame advances the frame count that stamps textures as
 * used, and EndFrame drops those idle for too long. Clips form a stack in which each entry already
 * includes the limits beneath it.
 */
#include "RenderTarget.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Drivers.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Textures unused for this many frames are dropped.
constexpr int64_t kKeepFrames = 300;
// Vector sprites share a texture among widths a twelfth of an octave apart.
constexpr float kBucketsPerOctave = 12;
constexpr int kMaxTextureSide = 4096;

// Rounds a width up to the next step, so close widths share a key: 96 to 101 all give 102, and 102
// gives 108. The small subtraction keeps a width that is exactly on a step, such as 128, from
// being pushed to the next by rounding error. The result serves only as a key; the texture itself
// is made at the width asked for.
int BucketWidth(float width) {
    float steps = std::ceil(std::log2(std::max(width, 1.0f)) * kBucketsPerOctave - 1e-3f);
    int bucket = int(std::ceil(std::exp2(steps / kBucketsPerOctave)));
    return std::clamp(bucket, 1, kMaxTextureSide);
}

void AppendField(std::string& key, int64_t value) {
    // Room for the longest 64-bit value, 20 characters with its sign.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // The separator keeps neighbouring fields apart: 1 and 23 must not read like 12 and 3.
    key += '\x1f';
    key.append(digits, end);
}

RenderTarget::PixelRect Intersect(const RenderTarget::PixelRect& a,
                                  const RenderTarget::PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Areas that only touch count as empty, and an empty result has no negative size.
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void RenderTarget::BeginFrame(Color background) {
    ++frame_;
    // Drops clips left by an unmatched PushClip, and does so before Clear so that they cannot
    // limit it.
    clips_.clear();
    SetClip(nullptr);
    Clear(background);
}

void RenderTarget::EndFrame() {
    std::erase_if(textures_, [&](auto& entry) {
        // A texture last used in frame 10 survives through frame 310 and goes at the end of 311.
        // It is destroyed before its entry, which holds the only id.
        if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
        DestroyTexture(entry.second.id);
        return true;
    });
}

RenderTarget::Texture* RenderTarget::Find() {
    auto it = textures_.find(key_);
    if (it == textures_.end()) return nullptr;
    // Finding counts as use, which is what keeps a texture from being dropped in EndFrame.
    it->second.lastUsed = frame_;
    return &it->second;
}

RenderTarget::Texture* RenderTarget::Keep(const Bitmap* pixels) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return nullptr;
    TextureId id = CreateTexture(*pixels);
    if (!id) return nullptr;
    // Stores under the key left by the last lookup. Any older texture there must be destroyed
    // first, or its id would be overwritten and lost.
    return &(textures_[key_] = {id, pixels->width, pixels->height, frame_});
}

const RenderTarget::Texture* RenderTarget::SpriteTexture(const Sprite& sprite, float fullWidth) {
    // A bitmap sprite has fixed pixels, so one texture serves every width and the key holds only
    // its id.
    if (!sprite.isVector()) {
        key_.clear();
        key_ += 's';
        AppendField(key_, int64_t(sprite.id()));
        if (Texture* t = Find()) return t;
        return Keep(&sprite.bitmap());
    }
    int wanted = std::clamp(int(std::lround(fullWidth)), 1, kMaxTextureSide);
    key_.clear();
    key_ += 's';
    AppendField(key_, int64_t(sprite.id()));
    AppendField(key_, BucketWidth(fullWidth));
    Texture* t = Find();
    // The rasteriser may round the width it is given: compare what was asked.
    if (t && (t->rasterised == wanted || !Settled(*t, wanted))) return t;
    // An existing texture gets here only once its new width has settled, so the flag tells a
    // settled redraw from a first one.
    std::optional<Bitmap> pixels = sprite.Rasterize(wanted, t != nullptr);
    // On failure the old texture goes on being used, stretched; with none, the result is null and
    // the draw is skipped.
    if (!pixels) return t;
    Log::Info("[Render] rasterised \"{0}\" {1} px wide", sprite.name(), wanted);
    if (t) {
        DestroyTexture(t->id);
        textures_.erase(key_);
    }
    Texture* kept = Keep(&*pixels);
    if (kept) kept->rasterised = wanted;
    return kept;
}

// Counts calls in a row that ask for the same width; another width starts again at 0. While a size
// animates within one bucket, the existing texture is scaled instead of being rasterised at every
// step.
bool RenderTarget::Settled(Texture& t, int wanted) const {
    t.steadyFrames = t.wanted == wanted ? t.steadyFrames + 1 : 0;
    t.wanted = wanted;
    return t.steadyFrames >= kSettleFrames;
}

const RenderTarget::Texture* RenderTarget::TextTexture(std::string_view utf8,
                                                       const TextStyle& style, float wrapWidth) {
    TextRenderer* text = Drivers::Get().text.get();
    if (!text) return nullptr;
    const TextLayout& layout = text->Layout(utf8, style, wrapWidth);
    if (layout.lines.empty() || layout.size.x <= 0) return nullptr;
    key_.clear();
    key_ += 't';
    key_ += style.font;
    // Everything that shapes the pixels goes into the key, with spacing in thousandths, so 1.25
    // becomes 1250. Colour and vertical alignment stay out because they are applied when drawing,
    // so a text can fade or move on one texture.
    for (int64_t field : {int64_t(style.pixelSize()), int64_t(style.wrapWidth(wrapWidth)),
                          int64_t(std::lround(style.lineSpacing * 1000)), int64_t(style.hAlign)})
        AppendField(key_, field);
    key_ += '\x1f';
    // The text comes last since it may contain any character, the separator included.
    key_ += utf8;
    if (Texture* t = Find()) return t;
    std::optional<Bitmap> pixels = text->Render(layout, style);
    Log::Info("[Render] text {0} px wide at {1} px in \"{2}\": {3}", style.wrapWidth(wrapWidth),
              style.pixelSize(), style.font, Log::Cut(utf8));
    return Keep(pixels ? &*pixels : nullptr);
}

void RenderTarget::DrawSprite(const Sprite& sprite, const Placement& where,
                              const SpriteStyle& style) {
    const Rect& r = where.rect;
    if (r.width <= 0 || r.height <= 0 || style.color.a <= 0) return;
    if (style.uv.width <= 0 || style.uv.height <= 0) return;
    // The texture is sized for the whole sprite, not the part shown: half of it in a 100 pixel
    // rectangle needs 200 pixels.
    const Texture* texture = SpriteTexture(sprite, r.width / style.uv.width);
    if (!texture) return;
    const Rect& uv = style.uv;
    // uv counts from the bottom but texture rows from the top: the lowest quarter of a texture 200
    // high starts at row 150. The minimum of 1 keeps a thin slice from becoming an empty source.
    PixelRect source{int(std::lround(uv.x * texture->width)),
                     int(std::lround((1 - uv.y - uv.height) * texture->height)),
                     std::max(1, int(std::lround(uv.width * texture->width))),
                     std::max(1, int(std::lround(uv.height * texture->height)))};
    Rect destination = r;
    // Upright at its own size: whole pixels, which the backend copies without scaling.
    if (where.rotation == 0 && source.width == int(std::lround(r.width)) &&
        source.height == int(std::lround(r.height)))
        destination = {std::round(r.x), std::round(r.y), float(source.width), float(source.height)};
    // The pivot comes from the unrounded rectangle; the two differ only in draws without rotation.
    Draw({texture->id, source, destination, r.At(where.pivot), where.rotation, style.flipX,
          style.flipY, style.color});
}

void RenderTarget::DrawSpriteMesh(const Sprite& sprite, float fullWidth,
                                  std::span<const MeshVertex> vertices,
                                  std::span<const int> indices, Color color) {
    if (vertices.empty() || indices.size() < 3 || color.a <= 0 || fullWidth <= 0) return;
    if (const Texture* texture = SpriteTexture(sprite, fullWidth))
        DrawMesh(texture->id, vertices, indices, color);
}

void RenderTarget::FillRect(const Placement& where, Color color) {
    if (where.rect.width <= 0 || where.rect.height <= 0 || color.a <= 0) return;
    Fill(where, color);
}

void RenderTarget::DrawText(std::string_view utf8, const Placement& where, const TextStyle& style) {
    const Rect& box = where.rect;
    if (utf8.empty() || style.color.a <= 0) return;
    const Texture* texture = TextTexture(utf8, style, box.width);
    if (!texture) return;
    // The block takes the texture's size, so text is drawn unscaled even when it overflows the
    // box.
    Rect block = Graphics::TextBlock(box, {float(texture->width), float(texture->height)}, style);
    // Upright text sits on whole pixels, where glyphs stay sharp.
    if (where.rotation == 0) {
        block.x = std::round(block.x);
        block.y = std::round(block.y);
    }
    PixelRect source{0, 0, texture->width, texture->height};
    // Turned about the pivot of the box, not of the text block, so the text stays in place
    // relative to its box.
    Draw({texture->id, source, block, box.At(where.pivot), where.rotation, false, false,
          style.color});
}

void RenderTarget::PushClip(const Rect& rect) {
    // Rounded outwards so partly covered pixels stay visible: x 10.4 with width 5.2 becomes 10 to
    // 16.
    int x0 = int(std::floor(rect.x)), y0 = int(std::floor(rect.y));
    int x1 = int(std::ceil(rect.xMax())), y1 = int(std::ceil(rect.yMax()));
    PixelRect clip{x0, y0, x1 - x0, y1 - y0};
    if (!clips_.empty()) clip = Intersect(clip, clips_.back());
    // An empty clip is pushed too, so that every PopClip still matches its PushClip.
    clips_.push_back(clip);
    // Points into the vector, whose storage may move as it grows; each push and pop therefore
    // hands over a fresh pointer.
    SetClip(&clips_.back());
}

void RenderTarget::PopClip() {
    // A surplus PopClip is ignored. Removing the last clip passes null, which lifts the limit.
    if (clips_.empty()) return;
    clips_.pop_back();
    SetClip(clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine
