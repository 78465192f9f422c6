#include "Graphics.h"

#include "engine/core/Screen.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/RenderTarget.h"

namespace engine {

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
    return current ? current->viewSize() : Vector2(float(Screen::width()), float(Screen::height()));
}

void Graphics::DrawSprite(const Sprite& sprite, const Placement& where, const SpriteStyle& style) {
    if (current) current->DrawSprite(sprite, where, style);
}

void Graphics::FillRect(const Placement& where, Color color) {
    if (current) current->FillRect(where, color);
}

void Graphics::DrawText(std::string_view utf8, const Placement& where, const TextStyle& style) {
    if (current) current->DrawText(utf8, where, style);
}

Vector2 Graphics::MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    return Fonts::Layout(utf8, style, wrapWidth).size;
}

void Graphics::PushClip(const Rect& rect) {
    if (current) current->PushClip(rect);
}

void Graphics::PopClip() {
    if (current) current->PopClip();
}

}  // namespace engine
