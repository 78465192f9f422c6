/*
 * Finds the pixel position of a named point in an SVG's comments and converts it to the local
 * space of a sprite. Read loads the text and Find walks its comments, with After locating the name
 * in each. Local chains Read and LocalPoint. Nothing is cached, so every lookup loads and scans
 * the drawing again.
 */
#include "ArtAnchors.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "engine/io/Resources.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// The text after "anchor:" in the comment `text`, where the name starts a word.
std::optional<std::string_view> After(std::string_view text, std::string_view anchor) {
    for (size_t at = text.find(anchor); at != std::string_view::npos;
         at = text.find(anchor, at + 1)) {
        size_t end = at + anchor.size();
        // A name must start a word and be followed at once by a colon: looking for slot1 skips
        // both "myslot1:" and "slot10:". The cast matters because isspace is undefined for
        // negative char values.
        bool starts = at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]));
        if (starts && end < text.size() && text[end] == ':') return text.substr(end + 1);
    }
    return std::nullopt;
}

std::optional<Vector2> Find(std::string_view svg, std::string_view anchor) {
    constexpr std::string_view kOpen = "<!--", kClose = "-->";
    for (size_t open = svg.find(kOpen); open != std::string_view::npos;
         open = svg.find(kOpen, open + 1)) {
        // With no closing mark the count comes out larger than what is left, so substr takes the
        // rest of the document.
        size_t close = svg.find(kClose, open);
        std::string_view comment = svg.substr(open + kOpen.size(), close - open - kOpen.size());
        std::optional<std::string_view> rest = After(comment, anchor);
        float x = 0, y = 0;
        // sscanf needs a terminated string, hence the copy. It stops after two numbers, so "20,40
        // slot1: 60,40" gives 20,40; a comment that does not parse leaves the search running.
        if (rest && std::sscanf(std::string(*rest).c_str(), " %f , %f", &x, &y) == 2)
            return Vector2{x, y};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vector2> ArtAnchors::Read(std::string_view spriteName, std::string_view anchor) {
    std::optional<std::string> svg = Resources::LoadText(spriteName, {".svg"});
    if (!svg) return std::nullopt;
    std::optional<Vector2> point = Find(*svg, anchor);
    if (!point) Log::Warning("ArtAnchors: {0} has no {1} comment", spriteName, anchor);
    return point;
}

Vector3 ArtAnchors::LocalPoint(const Sprite& sprite, Vector2 pixels) {
    Vector2 size = sprite.pixelSize(), pivot = sprite.pivot();
    // Pixels count down from the top and local space goes up, so y is flipped. With pivot (0, 0),
    // height 400 and 100 pixels a unit, (50, 100) lands at (0.5, 3).
    return Vector3{pixels.x - pivot.x * size.x, size.y - pixels.y - pivot.y * size.y} /
           sprite.pixelsPerUnit();
}

std::optional<Vector3> ArtAnchors::Local(const Sprite& sprite, std::string_view anchor) {
    std::optional<Vector2> pixels = Read(sprite.name(), anchor);
    if (!pixels) return std::nullopt;
    return LocalPoint(sprite, *pixels);
}

}  // namespace engine
