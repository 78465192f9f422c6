#include "Text.h"

#include <cmath>

namespace engine {

namespace {
HorizontalAlign HorizontalOf(TextAnchor a) {
    static constexpr HorizontalAlign kAligns[] = {HorizontalAlign::Left, HorizontalAlign::Center,
                                                  HorizontalAlign::Right};
    return kAligns[static_cast<int>(a) % 3];
}
VerticalAlign VerticalOf(TextAnchor a) {
    static constexpr VerticalAlign kAligns[] = {VerticalAlign::Top, VerticalAlign::Middle,
                                                VerticalAlign::Bottom};
    return kAligns[static_cast<int>(a) / 3];
}
}  // namespace

Text::Text() {
    raycastTarget = false;
    SetAlignment(alignment_);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFont(std::string font) {
    if (font == style_.font) return;
    style_.font = std::move(font);
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == style_.lineSpacing) return;
    style_.lineSpacing = spacing;
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    style_.hAlign = HorizontalOf(alignment);
    style_.vAlign = VerticalOf(alignment);
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    if (overflow == horizontal_) return;
    horizontal_ = overflow;
    style_.wrap = overflow == HorizontalOverflow::Wrap;
    SetLayoutDirty();
}

void Text::CalculateLayoutInput(int axis) {
    // Measured in canvas units: the font at its unscaled size.
    style_.size = fontSize_;
    if (axis == 0) {
        style_.wrap = false;
        preferred_.x = Graphics::MeasureText(text_, style_).x;
        style_.wrap = horizontal_ == HorizontalOverflow::Wrap;
    } else {
        float width = style_.wrap ? rectTransform()->rect().width : 0;
        preferred_.y = Graphics::MeasureText(text_, style_, width).y;
    }
}

void Text::Draw(float groupAlpha) {
    style_.color = DrawColor(groupAlpha);
    if (style_.color.a <= 0 || text_.empty()) return;
    style_.size = fontSize_ * std::abs(transform()->lossyScale().y);
    RectTransform* rect = rectTransform();
    bool clip = vertical_ == VerticalOverflow::Truncate;
    if (clip) Graphics::PushClip(rect->ScreenRect());
    Graphics::DrawText(text_, PlacementOf(rect->rect()), style_);
    if (clip) Graphics::PopClip();
}

}  // namespace engine
