/*
 * Opens fonts on demand, breaks text into measured lines and draws those lines into a bitmap.
 * Layout first looks for a remembered result under a key made from the text and the style; failing
 * that it fetches a font with Get and has Build break and measure the text. Render fetches its
 * font again from the style, so it needs the style the layout was made with. Font files and opened
 * sizes sit in the resource cache, layouts in a map that lives as long as the program.
 */
#include "Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/io/ResourceCache.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

constexpr size_t kMaxLayouts = 2048;

std::unordered_map<std::string, TextLayout>& Layouts() {
    static std::unordered_map<std::string, TextLayout> layouts;
    return layouts;
}

// A failed start is tried again on the next call but logged just once.
bool StartTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    static bool logged = false;
    if (!logged) Log::Error("[Fonts] cannot start the font library: {0}", TTF_GetError());
    logged = true;
    return false;
}

// A font's file, read once; the fonts opened from it read it for as long as they live.
struct FontFile {
    Asset asset;
    bool broken = false;  // failed to open at some size, so not tried again
};

// The destructor's body runs before the members go, so the font is closed while `file` still holds
// the bytes it reads. Two copies would close the same font twice.
struct OpenFont {
    OpenFont(std::shared_ptr<FontFile> bytes, TTF_Font* opened)
        : file(std::move(bytes)), font(opened) {}
    ~OpenFont() { TTF_CloseFont(font); }
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;

    std::shared_ptr<FontFile> file;
    TTF_Font* font;
};

// Looks up the file by name, then the opened font by name and size, so sizes 24 and 32 share one
// set of bytes.
TTF_Font* OpenFile(const std::string& name, int size) {
    auto file = ResourceCache::Get<FontFile>(name, [&]() -> std::shared_ptr<FontFile> {
        auto asset = Resources::Load(name, {".ttf", ".otf"});
        return asset ? std::make_shared<FontFile>(FontFile{std::move(*asset)}) : nullptr;
    });
    if (!file || file->broken) return nullptr;
    std::string key = name + '\x1f' + std::to_string(size);
    auto open = ResourceCache::Get<OpenFont>(key, [&]() -> std::shared_ptr<OpenFont> {
        const std::string& bytes = file->asset.bytes;
        // The stream reads the bytes in place rather than copying them, so the OpenFont made below
        // must hold `file`. The 1 leaves closing the stream to the font library.
        TTF_Font* font =
            TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, size);
        if (font) return std::make_shared<OpenFont>(file, font);
        Log::Warning("[Fonts] cannot open {0}: {1}", file->asset.path.string(), TTF_GetError());
        file->broken = true;
        return nullptr;
    });
    return open ? open->font : nullptr;
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// Lines break at spaces and after a hyphen, never inside a word: a word wider than the line
// runs past it (a label that must fit shrinks its font instead, Text::SetBestFit).
void WrapParagraph(TTF_Font* font, std::string_view paragraph, int maxWidth,
                   std::vector<std::string>& out) {
    if (maxWidth <= 0) {
        out.emplace_back(paragraph);
        return;
    }
    std::string line;
    size_t i = 0, n = paragraph.size();
    while (i < n) {
        // `start` includes the spaces before a word and `pieceStart` does not: they count when the
        // piece joins the line and are dropped when it opens a new one.
        size_t start = i;
        while (i < n && paragraph[i] == ' ') ++i;
        size_t pieceStart = i;
        // The increment sits in the hyphen test, so a hyphen stays with its piece: "well-known
        // fact" gives "well-", "known" and " fact".
        while (i < n && paragraph[i] != ' ' && paragraph[i++] != '-') {
        }
        std::string candidate = line + std::string(paragraph.substr(start, i - start));
        // An empty line takes a piece of any width; otherwise an overlong first word would leave
        // an empty line above it.
        if (line.empty() || Width(font, candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        out.push_back(std::move(line));
        line = std::string(paragraph.substr(pieceStart, i - pieceStart));
    }
    out.push_back(std::move(line));
}

// Lines broken at "\n", and to fit `maxWidth` when positive.
TextLayout Build(std::string_view text, TTF_Font* font, const TextStyle& style, int maxWidth) {
    TextLayout layout;
    if (text.empty() || !font) return layout;
    size_t start = 0;
    // With `<=`, a closing "\n" adds an empty last line: "a\n" has size 2, and the pass with
    // `start` 2 finds an empty paragraph.
    while (start <= text.size()) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        WrapParagraph(font, paragraph, maxWidth, layout.lines);
        start = end + 1;
    }
    layout.fontHeight = TTF_FontHeight(font);
    layout.lineStep = int(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    int widest = 0;
    for (const auto& line : layout.lines) {
        layout.widths.push_back(Width(font, line));
        widest = std::max(widest, layout.widths.back());
    }
    // The last line counts its height, not a step: 3 lines with step 20 and height 24 make 2 * 20
    // + 24 = 64.
    int lines = int(layout.lines.size());
    layout.size = {float(widest), float((lines - 1) * layout.lineStep + layout.fontHeight)};
    return layout;
}

}  // namespace

TTF_Font* Fonts::Get(std::string_view name, int pixelSize) {
    if (!StartTtf()) return nullptr;
    std::string key(name.empty() ? kDefaultFont : name);
    TTF_Font* font = OpenFile(key, std::max(pixelSize, 1));
    // Comparing with the default's name ends the recursion when the default font fails too.
    if (font || key == kDefaultFont) return font;
    return Get(kDefaultFont, pixelSize);
}

const TextLayout& Fonts::Layout(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    int size = style.pixelSize();
    int wrap = style.wrapWidth(wrapWidth);
    // Built in place, so a remembered layout costs no allocation.
    static std::string key;
    // The key holds what Build depends on; alignment is left out because it matters only when
    // Render places the lines. Spacing goes in as thousandths, 1.25 as 1250.
    key = style.font;
    for (int field : {size, wrap, int(std::lround(style.lineSpacing * 1000))}) {
        char digits[16];
        key += '\x1f';
        key.append(digits, std::to_chars(digits, digits + sizeof digits, field).ptr);
    }
    key += '\x1f';
    key += utf8;
    auto& layouts = Layouts();
    if (auto it = layouts.find(key); it != layouts.end()) return it->second;
    // This ends the references returned earlier, so a caller must not hold one layout across a
    // call for another.
    if (layouts.size() >= kMaxLayouts) layouts.clear();
    TTF_Font* font = Get(style.font, size);
    return layouts.emplace(key, Build(utf8, font, style, wrap)).first->second;
}

// The lines on one transparent surface, each aligned within the widest.
std::optional<Bitmap> Fonts::Render(const TextLayout& layout, const TextStyle& style) {
    TTF_Font* font = Get(style.font, style.pixelSize());
    if (!font) return std::nullopt;
    int width = std::max(1, int(layout.size.x)), height = std::max(1, int(layout.size.y));
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return std::nullopt;
    // Transparent white rather than transparent black, so that smoothing at a glyph's edge does
    // not mix in a dark tint.
    SDL_FillRect(block, nullptr, 0x00FFFFFF);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line =
            TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), {255, 255, 255, 255});
        if (!line) continue;
        SDL_Rect at{layout.Indent(i, style.hAlign), int(i) * layout.lineStep, line->w, line->h};
        // Lines replace the transparent pixels rather than blend with them, which would darken
        // the glyphs' edges.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, block, &at);
        SDL_FreeSurface(line);
    }
    return SdlImageCodec::ToBitmap(block);
}

}  // namespace engine
