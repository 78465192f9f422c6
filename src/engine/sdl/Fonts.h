#pragma once
// Fonts by asset name and pixel size (SDL_ttf), and the line layout that measuring and drawing
// text share.
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextStyle;

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> widths;  // of each line, in pixels
    int lineStep = 0;         // from one line's top to the next
    int fontHeight = 0;
    Vector2 size;  // widest line by all lines
};

class Fonts {
public:
    static constexpr std::string_view kDefaultFont = "fonts/Comfortaa-Bold";

    // The font at a pixel size; a font that cannot be opened warns once and gives the default
    // font. Null only when no font at all can be opened.
    static TTF_Font* Get(std::string_view name, int pixelSize);
    // Lines of the text as drawn: broken at "\n", and at spaces to fit `wrapWidth` when the style
    // wraps and the width is positive. Layouts are remembered.
    static const TextLayout& Layout(std::string_view utf8, const TextStyle& style, float wrapWidth);
    static int PixelSize(const TextStyle& style);
    // The whole-pixel width lines break at; 0 when they do not break.
    static int WrapWidth(const TextStyle& style, float wrapWidth);
};

}  // namespace engine
