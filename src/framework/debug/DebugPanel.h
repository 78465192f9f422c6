#pragma once
// One panel of the debug overlay. It draws into the rectangle the overlay gives it each frame,
// laying out buttons whose actions run when a tap lands on them; taps elsewhere in the panel and
// drags across it reach the panel's own handlers.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Rect.h"

namespace Quillomar {

class DebugPanel {
public:
    virtual ~DebugPanel() = default;
    virtual std::string_view title() const = 0;

    void Draw(const engine::Rect& area);
    // A tap at a screen point inside the panel.
    void Tap(engine::Vector2 point);
    // The pointer moved `pixels` upwards while pressed on the panel.
    virtual void Dragged(float pixels) {}

    // Pixel height of the overlay's text: legible on a phone, small enough to leave the game
    // in view.
    static float TextSize();
    static constexpr engine::Color kBackground{0.05f, 0.06f, 0.1f, 0.82f};
    static constexpr engine::Color kText{0.92f, 0.94f, 0.96f, 1};
    static constexpr engine::Color kDim{0.6f, 0.64f, 0.7f, 1};

protected:
    virtual void DrawContent(const engine::Rect& area) = 0;
    // Taps that no button took.
    virtual void Tapped(engine::Vector2 point) {}

    // A button for the coming taps; `on` draws it lit, as a switch that is set.
    void Button(const engine::Rect& rect, std::string_view label, std::function<void()> action,
                bool on = false);
    // A run of buttons from the left of a row, each as wide as its label; returns where the row
    // continues.
    float ButtonAt(float x, const engine::Rect& row, std::string_view label,
                   std::function<void()> action, bool on = false);
    static void Label(std::string_view text, const engine::Rect& box, engine::Color color,
                      engine::HorizontalAlign align = engine::HorizontalAlign::Left);
    static engine::TextStyle Style(engine::Color color,
                                   engine::HorizontalAlign align = engine::HorizontalAlign::Left);

private:
    struct Target {
        engine::Rect rect;
        std::function<void()> action;
    };
    std::vector<Target> buttons_;
};

}  // namespace Quillomar
