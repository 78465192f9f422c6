#include "Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

constexpr size_t kMaxLayouts = 2048;

// Open for the whole run, and never destroyed: drawing may go on while the program exits.
std::map<std::pair<std::string, int>, TTF_Font*>& Open() {
    static auto& fonts = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    return fonts;
}
std::set<std::string>& Broken() {
    static std::set<std::string> names;
    return names;
}
std::unordered_map<std::string, TextLayout>& Layouts() {
    static std::unordered_map<std::string, TextLayout> layouts;
    return layouts;
}

bool StartTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    static bool logged = false;
    if (!logged) Log::Error("[Fonts] cannot start the font library: {0}", TTF_GetError());
    logged = true;
    return false;
}

TTF_Font* OpenFile(const std::string& name, int size) {
    if (Broken().count(name)) return nullptr;
    TTF_Font* font = nullptr;
    if (auto path = Resources::Resolve(name, {".ttf", ".otf"})) {
        font = TTF_OpenFont(path->string().c_str(), size);
        if (!font) Log::Warning("[Fonts] cannot open {0}: {1}", path->string(), TTF_GetError());
    }
    if (!font) Broken().insert(name);
    return font;
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// Bytes taken by the first `count` code points.
size_t Utf8Prefix(const std::string& text, int count) {
    size_t i = 0;
    for (int n = 0; i < text.size() && n < count; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Splits a word wider than the line into pieces that fit; the rest stays in `word`.
void BreakWord(TTF_Font* font, std::string& word, int maxWidth, std::vector<std::string>& out) {
    while (word.size() > 1 && Width(font, word) > maxWidth) {
        int extent = 0, count = 0;
        TTF_MeasureUTF8(font, word.c_str(), maxWidth, &extent, &count);
        size_t bytes = Utf8Prefix(word, std::max(count, 1));
        if (bytes >= word.size()) break;
        out.push_back(word.substr(0, bytes));
        word.erase(0, bytes);
    }
}

void WrapParagraph(TTF_Font* font, std::string_view paragraph, int maxWidth,
                   std::vector<std::string>& out) {
    if (maxWidth <= 0) {
        out.emplace_back(paragraph);
        return;
    }
    std::string line;
    size_t i = 0, n = paragraph.size();
    while (i < n) {
        size_t start = i;
        while (i < n && paragraph[i] == ' ') ++i;
        size_t wordStart = i;
        while (i < n && paragraph[i] != ' ') ++i;
        std::string candidate = line + std::string(paragraph.substr(start, i - start));
        if (Width(font, candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) out.push_back(std::move(line));
        line = std::string(paragraph.substr(wordStart, i - wordStart));
        BreakWord(font, line, maxWidth, out);
    }
    out.push_back(std::move(line));
}

// Lines broken at "\n", and to fit `maxWidth` when positive.
TextLayout Build(std::string_view text, TTF_Font* font, const TextStyle& style, int maxWidth) {
    TextLayout layout;
    if (text.empty() || !font) return layout;
    size_t start = 0;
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
    int lines = int(layout.lines.size());
    layout.size = {float(widest), float((lines - 1) * layout.lineStep + layout.fontHeight)};
    return layout;
}

}  // namespace

TTF_Font* Fonts::Get(std::string_view name, int pixelSize) {
    if (!StartTtf()) return nullptr;
    std::string key(name.empty() ? kDefaultFont : name);
    pixelSize = std::max(pixelSize, 1);
    auto& open = Open();
    if (auto it = open.find({key, pixelSize}); it != open.end()) return it->second;
    TTF_Font* font = OpenFile(key, pixelSize);
    if (font) return open[{key, pixelSize}] = font;
    return key == kDefaultFont ? nullptr : Get(kDefaultFont, pixelSize);
}

int Fonts::PixelSize(const TextStyle& style) {
    return std::max(1, int(std::lround(style.size)));
}

int Fonts::WrapWidth(const TextStyle& style, float wrapWidth) {
    return style.wrap && wrapWidth > 0 ? int(std::floor(wrapWidth)) : 0;
}

const TextLayout& Fonts::Layout(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    int size = PixelSize(style);
    int wrap = WrapWidth(style, wrapWidth);
    // Built in place, so a remembered layout costs no allocation.
    static std::string key;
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
    if (layouts.size() >= kMaxLayouts) layouts.clear();
    TTF_Font* font = Get(style.font, size);
    return layouts.emplace(key, Build(utf8, font, style, wrap)).first->second;
}

}  // namespace engine
