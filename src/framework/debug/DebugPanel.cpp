/*
 * Draws a panel's background and content and matches taps to the buttons that content laid out.
 * The buttons are rebuilt on each Draw, so Tap works on the last drawn layout.
 */
#include "DebugPanel.h"

#include <algorithm>

namespace Quillomar {

using engine::Color;
using engine::Graphics;
using engine::Rect;

void DebugPanel::Draw(const Rect& area) {
    buttons_.clear();
    Graphics::FillRect({.rect = area}, kBackground);
    // Content running past the rectangle, such as a half-scrolled row, is cut at the panel's edge.
    Graphics::PushClip(area);
    DrawContent(area);
    Graphics::PopClip();
}

void DebugPanel::Tap(engine::Vector2 point) {
    for (auto& button : buttons_)
        if (button.rect.Contains(point)) {
            // The action may lay the panel out afresh; keep it alive for the call.
            auto action = button.action;
            action();
            return;
        }
    Tapped(point);
}

float DebugPanel::TextSize() {
    // A view 1080 high gives about 25.7; the limits take over below 504 and above 1260.
    return std::clamp(Graphics::viewSize().y / 42, 12.0f, 30.0f);
}

engine::TextStyle DebugPanel::Style(Color color, engine::HorizontalAlign align) {
    return {.size = TextSize(),
            .color = color,
            .hAlign = align,
            .vAlign = engine::VerticalAlign::Middle,
            .wrap = false};
}

void DebugPanel::Label(std::string_view text, const Rect& box, Color color,
                       engine::HorizontalAlign align) {
    Graphics::DrawText(text, {.rect = box}, Style(color, align));
}

void DebugPanel::Button(const Rect& rect, std::string_view label, std::function<void()> action,
                        bool on) {
    // The face is a pixel smaller on each side so adjoining buttons look separate, while the whole
    // rectangle takes taps.
    Rect face{rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2};
    Graphics::FillRect({.rect = face}, on ? Color::Hex(0x2F80ED) : Color::Hex(0x3A4150));
    Label(label, face, kText, engine::HorizontalAlign::Center);
    buttons_.push_back({rect, std::move(action)});
}

float DebugPanel::ButtonAt(float x, const Rect& row, std::string_view label,
                           std::function<void()> action, bool on) {
    // At text size 20, a label 60 wide makes a button of 80, and the row continues 85 further on.
    float width = Graphics::MeasureText(label, Style(kText)).x + TextSize();
    Button({x, row.y, width, row.height}, label, std::move(action), on);
    return x + width + TextSize() / 4;
}

}  // namespace Quillomar
