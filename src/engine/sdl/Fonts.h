#pragma once
// Text through SDL_ttf: fonts by asset name and pixel size, kept in the resource cache, and the
// line layout that measuring and drawing text share.
#include <string_view>

#include "engine/render/TextRenderer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts : public TextRenderer {
public:
    static constexpr std::string_view kDefaultFont = "fonts/Comfortaa-Bold";

    // The font at a pixel size; a font that cannot be opened warns once and gives the default
    // font. Null only when no font at all can be opened. Valid until the resource cache unloads
    // what is not in use, so do not keep it past the current frame.
    static TTF_Font* Get(std::string_view name, int pixelSize);

    // Layouts are remembered.
    const TextLayout& Layout(std::string_view utf8, const TextStyle& style,
                             float wrapWidth) override;
    std::optional<Bitmap> Render(const TextLayout& layout, const TextStyle& style) override;
};

}  // namespace engine
