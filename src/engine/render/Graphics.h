#pragma once
// Immediate-mode drawing in screen pixels, for the Render phase (world sprites, UI canvases,
// test ads). Coordinates are those of the game view: origin at its bottom-left corner, y up,
// the same space as pointer positions and Camera::WorldToScreenPoint. Angles are degrees,
// counter-clockwise.
//
//   Graphics::DrawSprite(*sprite, {.rect = {10, 10, 200, 100}, .rotation = 15},
//                        {.color = {1, 1, 1, 0.5f}, .uv = {0, 0, fill, 1}});
//   Graphics::DrawText("¡Hola!", {.rect = box}, {.size = 48, .hAlign = HorizontalAlign::Center});
//
// Outside a frame that is being drawn (a headless frame without a screenshot), every call is
// a cheap no-op; `drawing()` tells a caller it may skip its own work too. Measuring text works
// at any time, headless included.
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Rect.h"
#include "engine/util/Math.h"

namespace engine {

class RenderTarget;
class Sprite;
struct TextLayout;

// Where a drawing goes: a rectangle turned by `rotation` about its pivot.
struct Placement {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};  // in the rectangle, 0..1 from its bottom-left corner
    float rotation = 0;
};

struct SpriteStyle {
    Color color = Color::white();  // multiplies the sprite's colours, alpha included
    bool flipX = false;
    bool flipY = false;
    // Part of the sprite drawn into the whole rectangle, 0..1 from the sprite's bottom-left
    // corner: {0, 0, 0.5, 1} with a rectangle half as wide is a horizontal fill of one half.
    Rect uv{0, 0, 1, 1};
};

// A corner of a textured mesh: a view point and where it samples the sprite, 0..1 from the
// image's top-left corner as textures count.
struct MeshVertex {
    Vector2 position;
    Vector2 uv;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font;  // asset name such as "fonts/Comfortaa-Bold"; empty for the default font
    float size = 32;   // pixel height of the font (rounded to whole pixels)
    Color color = Color::white();
    HorizontalAlign hAlign = HorizontalAlign::Left;
    VerticalAlign vAlign = VerticalAlign::Top;
    bool wrap = true;       // break lines at spaces and after hyphens, never inside a word
    float lineSpacing = 1;  // multiple of the font's line height

    int pixelSize() const;
    // The whole-pixel width lines break at in a box `boxWidth` wide; 0 when they do not break.
    int wrapWidth(float boxWidth) const;
};

class Graphics {
public:
    // True while a frame is being drawn.
    static bool drawing();
    // Size of the game view in pixels.
    static Vector2 viewSize();

    static void DrawSprite(const Sprite& sprite, const Placement& where,
                           const SpriteStyle& style = {});
    // Triangles of a sprite (see RenderTarget::DrawSpriteMesh); the texture is the sprite
    // rasterised `fullWidth` pixels wide.
    static void DrawSpriteMesh(const Sprite& sprite, float fullWidth,
                               std::span<const MeshVertex> vertices, std::span<const int> indices,
                               Color color = Color::white());
    static void FillRect(const Placement& where, Color color);
    // UTF-8 text in a box: "\n" breaks a line; text that does not fit overflows the box,
    // centred on it by the alignment. Nothing is clipped.
    static void DrawText(std::string_view utf8, const Placement& where, const TextStyle& style);
    // Width of the widest line and height of all lines, in pixels. With wrapping, lines are
    // broken to fit `wrapWidth` (when positive).
    static Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0);
    // The lines as DrawText lays them out in a box `wrapWidth` wide; null without fonts.
    static const TextLayout* LayoutText(std::string_view utf8, const TextStyle& style,
                                        float wrapWidth);
    // Where DrawText puts a block of text `size` pixels large in `box`, by the style's alignment.
    static Rect TextBlock(const Rect& box, Vector2 size, const TextStyle& style);

    // Limits drawing to a screen rectangle (intersected with the current limit) until the
    // matching PopClip; for scrolling panels.
    static void PushClip(const Rect& rect);
    static void PopClip();

private:
    friend class Renderer;
    static void SetTarget(RenderTarget* target);
};

}  // namespace engine
