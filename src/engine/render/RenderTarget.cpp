/*
 * Turns sprites and text into cached textures and hands the backend pixel rectangles to draw. Each
 * draw builds a key in `key_`, looks the texture up and makes it on a miss; finding it stamps it
 * with the current frame, which EndFrame uses to drop what is no longer drawn. Vector sprites may
 * hold several widths at once, listed in `buckets_`, and draw the nearest one while the Rasterizer
 * makes a better one. BeginFrame must come first, as it advances the frame number and collects
 * finished pictures.
 */
#include "RenderTarget.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Drivers.h"
#include "engine/render/RasterBuckets.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// One value for all render targets, each of which compares its own total with it.
size_t budget = RenderTarget::kDefaultBudgetBytes;

// The separator keeps fields apart: without it 1 then 23 and 12 then 3 would give the same key. An
// int64_t takes at most 20 characters with its sign.
void AppendField(std::string& key, int64_t value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    key += '\x1f';
    key.append(digits, end);
}

// The leading 's' keeps sprites apart from text, whose keys begin with 't'. Bucket 0 stands for a
// bitmap sprite, which has one texture whatever its drawn size.
void SpriteKey(std::string& key, uint64_t sprite, int bucket) {
    key.clear();
    key += 's';
    AppendField(key, int64_t(sprite));
    if (bucket > 0) AppendField(key, bucket);
}

RenderTarget::PixelRect Intersect(const RenderTarget::PixelRect& a,
                                  const RenderTarget::PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch or lie apart give an empty one, never a negative size.
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void RenderTarget::SetTextureBudget(size_t bytes) {
    budget = bytes;
}

size_t RenderTarget::textureBudget() {
    return budget;
}

// The frame number goes up before the finished pictures are taken, so that they are stamped with
// this frame. Clips left over from the last frame are lifted before the target is cleared.
void RenderTarget::BeginFrame(Color background) {
    ++frame_;
    TakeRasterized();
    clips_.clear();
    SetClip(nullptr);
    Clear(background);
}

void RenderTarget::EndFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Taken before Drop erases `it`, which would leave nothing to step on from.
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kKeepFrames) Drop(it);
        it = next;
    }
    if (textureBytes_ > budget) KeepWithinBudget();
}

// Keeps `textureBytes_`, `buckets_` and `wanted_` in step with the textures. FindNearest relies on
// this: a width left in the list would lead it to a texture that is gone. The erase comes last
// because `t` refers into the map.
void RenderTarget::Drop(std::unordered_map<std::string, Texture>::iterator it) {
    const Texture& t = it->second;
    DestroyTexture(t.id);
    textureBytes_ -= t.bytes();
    if (t.bucket > 0) {
        auto held = buckets_.find(t.sprite);
        if (held != buckets_.end()) {
            std::erase(held->second, t.bucket);
            if (held->second.empty()) {
                buckets_.erase(held);
                wanted_.erase(t.sprite);
            }
        }
    }
    textures_.erase(it);
}

void RenderTarget::KeepWithinBudget() {
    byAge_.clear();
    // Textures used in this frame are not candidates, so a frame that needs more than the budget
    // stays over it rather than making the same textures again each frame.
    for (const auto& [key, t] : textures_)
        if (t.lastUsed < frame_) byAge_.emplace_back(t.lastUsed, key);
    std::sort(byAge_.begin(), byAge_.end());
    for (const auto& [used, key] : byAge_) {
        if (textureBytes_ <= budget) break;
        Drop(textures_.find(key));
    }
}

RenderTarget::Texture* RenderTarget::Find() {
    auto it = textures_.find(key_);
    if (it == textures_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

// Stores under `key_`, which the caller has set and already looked up without success; storing
// over a live texture would lose its id and count its bytes twice. On failure nothing is stored,
// so the next draw tries again.
RenderTarget::Texture* RenderTarget::Keep(const Bitmap* pixels) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return nullptr;
    TextureId id = CreateTexture(*pixels);
    if (!id) return nullptr;
    Texture& t = textures_[key_] = {id, pixels->width, pixels->height, frame_};
    textureBytes_ += t.bytes();
    return &t;
}

RenderTarget::Texture* RenderTarget::KeepBucket(uint64_t sprite, int bucket, const Bitmap& pixels) {
    SpriteKey(key_, sprite, bucket);
    Texture* t = Keep(&pixels);
    if (!t) return nullptr;
    t->sprite = sprite;
    t->bucket = bucket;
    buckets_[sprite].push_back(bucket);
    return t;
}

RenderTarget::Texture* RenderTarget::FindBucket(uint64_t sprite, int bucket) {
    SpriteKey(key_, sprite, bucket);
    return Find();
}

// Distance is measured in octaves, as scaling is a ratio: for 100, a held 150 (0.58) beats 64
// (0.64), though 64 is nearer in pixels. The one chosen is also marked as used, so it survives
// while it stands in.
RenderTarget::Texture* RenderTarget::FindNearest(uint64_t sprite, int bucket) {
    auto held = buckets_.find(sprite);
    if (held == buckets_.end() || held->second.empty()) return nullptr;
    auto distance = [&](int b) { return std::abs(std::log2(float(b) / float(bucket))); };
    int nearest = *std::min_element(held->second.begin(), held->second.end(),
                                    [&](int a, int b) { return distance(a) < distance(b); });
    return FindBucket(sprite, nearest);
}

RenderTarget::Texture* RenderTarget::RasterizeNow(const Sprite& sprite, int bucket) {
    std::optional<Bitmap> pixels = sprite.Rasterize(bucket);
    if (!pixels) return nullptr;
    return KeepRasterized(sprite.id(), sprite.name(), bucket, *pixels);
}

RenderTarget::Texture* RenderTarget::KeepRasterized(uint64_t sprite, const std::string& name,
                                                    int bucket, const Bitmap& pixels) {
    Log::Info("[Render] rasterised \"{0}\" {1} px wide", name, bucket);
    return KeepBucket(sprite, bucket, pixels);
}

// True once the same bucket has been wanted in consecutive frames for long enough. Another bucket
// or a skipped frame starts the count again, so a size that keeps changing during a zoom is not
// requested at every step.
bool RenderTarget::Held(uint64_t sprite, int bucket) {
    Wanted& w = wanted_[sprite];
    if (w.bucket != bucket || w.last < frame_ - 1) w = {bucket, frame_, frame_};
    w.last = frame_;
    return frame_ - w.since >= kHeldFrames;
}

void RenderTarget::TakeRasterized() {
    for (Rasterizer::Done& done : rasterizer_.TakeDone(frame_)) {
        // Dropped requests carry no pixels. A width that has a texture by now is skipped, since
        // keeping it again would overwrite that texture.
        if (!done.pixels || FindBucket(done.sprite, done.width)) continue;
        KeepRasterized(done.sprite, done.name, done.width, *done.pixels);
        done.pixels.reset();  // its memory goes back now, not at the next frame's take
    }
}

const RenderTarget::Texture* RenderTarget::SpriteTexture(const Sprite& sprite, float fullWidth) {
    if (sprite.isVector()) return VectorTexture(sprite, fullWidth);
    SpriteKey(key_, sprite.id(), 0);
    if (Texture* t = Find()) return t;
    return Keep(&sprite.bitmap());
}

const RenderTarget::Texture* RenderTarget::VectorTexture(const Sprite& sprite, float fullWidth) {
    // Sizes between two buckets share a texture, and the cap follows the current view.
    int bucket = RasterBuckets::Width(fullWidth, RasterBuckets::Cap(viewSize()));
    if (Texture* t = FindBucket(sprite.id(), bucket)) return t;
    // Makes the asked bucket at once, on this thread, whatever is held already.
    if (exact_) return RasterizeNow(sprite, bucket);
    if (Texture* nearest = FindNearest(sprite.id(), bucket)) {
        // A size far from the one held is requested without waiting for it to settle. Calling
        // again each frame is what keeps the request from going stale in the Rasterizer.
        if (Held(sprite.id(), bucket) ||
            std::abs(std::log2(float(nearest->bucket) / bucket)) > kFarOctaves)
            rasterizer_.Request(sprite, bucket, frame_);
        return nearest;
    }
    // Nothing of it yet (a scene's first frame): a smaller size at once, the real one soon.
    int standIn = RasterBuckets::StandIn(bucket);
    if (standIn < bucket) rasterizer_.Request(sprite, bucket, frame_);
    return RasterizeNow(sprite, standIn);
}

const RenderTarget::Texture* RenderTarget::TextTexture(std::string_view utf8,
                                                       const TextStyle& style, float wrapWidth) {
    TextRenderer* text = Drivers::Get().text.get();
    if (!text) return nullptr;
    const TextLayout& layout = text->Layout(utf8, style, wrapWidth);
    if (layout.lines.empty() || layout.size.x <= 0) return nullptr;
    // The key holds the font, the size and the layout settings; colour is left out because Draw
    // gets it separately, so one texture serves text in every colour. Line spacing is kept in
    // thousandths, 1.25 as 1250. The text comes last, where any character in it can do no harm to
    // the fields before it.
    key_.clear();
    key_ += 't';
    key_ += style.font;
    for (int64_t field : {int64_t(style.pixelSize()), int64_t(style.wrapWidth(wrapWidth)),
                          int64_t(std::lround(style.lineSpacing * 1000)), int64_t(style.hAlign)})
        AppendField(key_, field);
    key_ += '\x1f';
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
    // The width of the whole picture, not of the part shown: a quarter of it drawn 50 wide needs a
    // texture for 200.
    const Texture* texture = SpriteTexture(sprite, r.width / style.uv.width);
    if (!texture) return;
    const Rect& uv = style.uv;
    // uv counts up from the bottom and pixel rows count down from the top: the lowest quarter of a
    // 100 px high texture starts at row 75. At least one pixel is taken each way, so a very thin
    // part still draws.
    PixelRect source{int(std::lround(uv.x * texture->width)),
                     int(std::lround((1 - uv.y - uv.height) * texture->height)),
                     std::max(1, int(std::lround(uv.width * texture->width))),
                     std::max(1, int(std::lround(uv.height * texture->height)))};
    Rect destination = r;
    // Upright at its own size: whole pixels, which the backend copies without scaling.
    if (where.rotation == 0 && source.width == int(std::lround(r.width)) &&
        source.height == int(std::lround(r.height)))
        destination = {std::round(r.x), std::round(r.y), float(source.width), float(source.height)};
    Draw({texture->id, source, destination, r.At(where.pivot), where.rotation, style.flipX,
          style.flipY, style.color});
}

void RenderTarget::DrawSpriteMesh(const Sprite& sprite, float fullWidth,
                                  std::span<const MeshVertex> vertices,
                                  std::span<const int> indices, Color color) {
    // Fewer than three indices make no triangle.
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
    Rect block = Graphics::TextBlock(box, {float(texture->width), float(texture->height)}, style);
    // Upright text sits on whole pixels, where glyphs stay sharp.
    if (where.rotation == 0) {
        block.x = std::round(block.x);
        block.y = std::round(block.y);
    }
    PixelRect source{0, 0, texture->width, texture->height};
    // The pivot is a point of the box, not of the text block, so text turns together with its box
    // however it is aligned.
    Draw({texture->id, source, block, box.At(where.pivot), where.rotation, false, false,
          style.color});
}

void RenderTarget::PushClip(const Rect& rect) {
    // Rounded outwards so that partly covered pixels still show: from 10.4 to 15.6 becomes 10 to
    // 16. An inner clip can only narrow the one around it.
    int x0 = int(std::floor(rect.x)), y0 = int(std::floor(rect.y));
    int x1 = int(std::ceil(rect.xMax())), y1 = int(std::ceil(rect.yMax()));
    PixelRect clip{x0, y0, x1 - x0, y1 - y0};
    if (!clips_.empty()) clip = Intersect(clip, clips_.back());
    clips_.push_back(clip);
    // The pointer leads into `clips_`, whose storage may move as it grows, so each push and pop
    // passes a new one.
    SetClip(&clips_.back());
}

void RenderTarget::PopClip() {
    // A pop without a push does nothing.
    if (clips_.empty()) return;
    clips_.pop_back();
    SetClip(clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine
