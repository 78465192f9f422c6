#pragma once
// Text through a backend's fonts: the line layout that measuring and drawing share, and the
// laid-out lines as pixels. With none installed text measures nothing and draws nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/util/Math.h"

namespace engine {

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> widths;  // of each line, in pixels
    int lineStep = 0;         // from one line's top to the next
    int fontHeight = 0;
    Vector2 size;  // widest line by all lines

    // Pixels from the block's left edge to where line `i` starts, aligned within the widest.
    int Indent(size_t i, HorizontalAlign align) const {
        int slack = int(size.x) - widths[i];
        return align == HorizontalAlign::Left     ? 0
               : align == HorizontalAlign::Center ? slack / 2
                                                  : slack;
    }
};

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // Lines of the text as drawn: broken at "\n", and at spaces to fit `wrapWidth` when the style
    // wraps and the width is positive.
    virtual const TextLayout& Layout(std::string_view utf8, const TextStyle& style,
                                     float wrapWidth) = 0;
    // The layout's lines in white on transparent pixels, each aligned within the widest.
    virtual std::optional<Bitmap> Render(const TextLayout& layout, const TextStyle& style) = 0;
};

}  // namespace engine
