/*
 * Forwards drawing calls to the render target currently set, and drops them when there is none.
 * SetTarget switches that one shared pointer, so all callers draw to the same place. Text
 * measuring takes another path, through the text renderer in Drivers, and so does not depend on a
 * target.
 */
#include "Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Drivers.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextRenderer.h"

namespace engine {

int TextStyle::pixelSize() const {
    return std::max(1, int(std::lround(size)));
}

int TextStyle::wrapWidth(float boxWidth) const {
    // Rounded down so lines never exceed the box: 120.7 breaks at 120.
    return wrap && boxWidth > 0 ? int(std::floor(boxWidth)) : 0;
}

namespace {
RenderTarget* current = nullptr;
}

void Graphics::SetTarget(RenderTarget* target) {
    current = target;
}

bool Graphics::drawing() {
    return current != nullptr;
}

Vector2 Graphics::viewSize() {
    // Without a target the screen's size stands in, so layout can still be computed between
    // frames.
    return current ? current->viewSize() : Vector2(float(Screen::width()), float(Screen::height()));
}

void Graphics::DrawSprite(const Sprite& sprite, const Placement& where, const SpriteStyle& style) {
    if (current) current->DrawSprite(sprite, where, style);
}

void Graphics::DrawSpriteMesh(const Sprite& sprite, float fullWidth,
                              std::span<const MeshVertex> vertices, std::span<const int> indices,
                              Color color) {
    if (current) current->DrawSpriteMesh(sprite, fullWidth, vertices, indices, color);
}

void Graphics::FillRect(const Placement& where, Color color) {
    if (current) current->FillRect(where, color);
}

void Graphics::DrawText(std::string_view utf8, const Placement& where, const TextStyle& style) {
    if (current) current->DrawText(utf8, where, style);
}

Vector2 Graphics::MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    const TextLayout* layout = LayoutText(utf8, style, wrapWidth);
    return layout ? layout->size : Vector2{};
}

const TextLayout* Graphics::LayoutText(std::string_view utf8, const TextStyle& style,
                                       float wrapWidth) {
    TextRenderer* text = Drivers::Get().text.get();
    // The layout belongs to the renderer; callers must not delete it. Null means no text renderer
    // is installed, which MeasureText turns into a zero size.
    return text ? &text->Layout(utf8, style, wrapWidth) : nullptr;
}

Rect Graphics::TextBlock(const Rect& box, Vector2 size, const TextStyle& style) {
    // y points up, so Bottom and Left need no shift and Top adds all the spare height: text 30
    // high in a box 100 high starts at 70 for Top, 35 for Middle. Spare space may be negative:
    // text 140 high, in the middle, starts at -20 and sticks out equally at both ends.
    float x = box.x, y = box.y;
    if (style.hAlign == HorizontalAlign::Center) x += (box.width - size.x) / 2;
    if (style.hAlign == HorizontalAlign::Right) x += box.width - size.x;
    if (style.vAlign == VerticalAlign::Top) y += box.height - size.y;
    if (style.vAlign == VerticalAlign::Middle) y += (box.height - size.y) / 2;
    return {x, y, size.x, size.y};
}

void Graphics::PushClip(const Rect& rect) {
    if (current) current->PushClip(rect);
}

void Graphics::PopClip() {
    if (current) current->PopClip();
}

}  // namespace engine
