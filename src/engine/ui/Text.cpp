/*
 * Draws a label, reports its preferred size to layout, and finds which link lies under a point.
 * SetText separates link markup from the shown text once, and the drawing, measuring and hit
 * testing all use the result. Layout measures in canvas units at the plain font size, while
 * drawing and hit testing go through DrawStyle, which works in pixels and may shrink the font.
 * Both write their size into the one shared style, so each sets it before measuring. Setters that
 * change how text measures drop the cached fit and mark the layout dirty.
 */
#include "Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextRenderer.h"

namespace engine {

namespace {
// Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so 5 % 3 =
// 2 gives Right here and 5 / 3 = 1 gives Middle in VerticalOf.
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

constexpr std::string_view kLinkOpen = "<link=", kLinkClose = "</link>";

// The text without its link markup; the links found go to `links`.
std::string StripLinks(std::string_view raw, std::vector<TextLink>& links) {
    std::string shown;
    size_t at = 0;
    for (;;) {
        // Each search starts where the one before it ended, and a miss carries through as npos. A
        // link lacking its '>' or its closing tag therefore ends the loop, and the rest is
        // appended as it stands.
        size_t open = raw.find(kLinkOpen, at);
        size_t close = open == raw.npos ? raw.npos : raw.find('>', open);
        size_t end = close == raw.npos ? raw.npos : raw.find(kLinkClose, close);
        if (end == raw.npos) break;
        std::string_view id = raw.substr(open + kLinkOpen.size(), close - open - kLinkOpen.size());
        if (id.size() >= 2 && id.front() == '"' && id.back() == '"')
            id = id.substr(1, id.size() - 2);
        shown.append(raw.substr(at, open - at));
        size_t begin = shown.size();
        shown.append(raw.substr(close + 1, end - close - 1));
        // Offsets count bytes of the shown text, not of the raw one: "Read the
        // <link=x>terms</link>." gives begin 9 and end 14.
        links.push_back({std::string(id), begin, shown.size()});
        at = end + kLinkClose.size();
    }
    shown.append(raw.substr(at));
    return shown;
}
}  // namespace

Text::Text() {
    raycastTarget = false;
    SetAlignment(alignment_);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    links_.clear();
    shown_.clear();
    // When no link is complete, links_ stays empty and shownText() returns text_ instead of
    // shown_.
    if (text_.find(kLinkOpen) != std::string::npos) shown_ = StripLinks(text_, links_);
    fit_ = {};
    SetLayoutDirty();
}

void Text::SetFont(std::string font) {
    if (font == style_.font) return;
    style_.font = std::move(font);
    fit_ = {};
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    fit_ = {};
    SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == style_.lineSpacing) return;
    style_.lineSpacing = spacing;
    fit_ = {};
    SetLayoutDirty();
}

// Also called by the constructor, so that style_ agrees with the default alignment_. Unlike its
// neighbours it keeps the fit and the layout.
void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    style_.hAlign = HorizontalOf(alignment);
    style_.vAlign = VerticalOf(alignment);
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    if (overflow == horizontal_) return;
    horizontal_ = overflow;
    style_.wrap = overflow == HorizontalOverflow::Wrap;
    fit_ = {};
    SetLayoutDirty();
}

// A negative minimum becomes 0, which turns best fit off. The layout is not marked dirty because
// preferred sizes are measured at fontSize_, never at the fitted size.
void Text::SetBestFit(float minSize) {
    bestFitMin_ = std::max(0.0f, minSize);
    fit_ = {};
}

void Text::CalculateLayoutInput(int axis) {
    // Measured in canvas units: the font at its unscaled size.
    style_.size = fontSize_;
    if (axis == 0) {
        // Wrapping is off for this one measurement, so the result is the longest unbroken line. It
        // must be restored before the height pass and drawing read it.
        style_.wrap = false;
        preferred_.x = Graphics::MeasureText(shownText(), style_).x;
        style_.wrap = horizontal_ == HorizontalOverflow::Wrap;
    } else {
        // The height depends on the rectangle's current width, so the width has to be settled
        // before axis 1 is asked for.
        float width = style_.wrap ? rectTransform()->rect().width : 0;
        preferred_.y = Graphics::MeasureText(shownText(), style_, width).y;
    }
}

// Returns style_ itself, so the size holds only until the next layout pass or call overwrites it.
// A font size of 32 at a scale of 1.5 draws at 48 pixels; the absolute value keeps a mirrored
// label's size positive.
const TextStyle& Text::DrawStyle() {
    Vector3 scale = transform()->lossyScale();
    float full = fontSize_ * std::abs(scale.y);
    if (bestFitMin_ <= 0 || bestFitMin_ >= fontSize_) {
        style_.size = full;
        return style_;
    }
    Rect r = rectTransform()->rect();
    style_.size = FittedSize(full, {r.width * std::abs(scale.x), r.height * std::abs(scale.y)});
    return style_;
}

// Measured at the drawn pixel size, so the fit holds for the pixels shown; one pixel at a time,
// only when the text, its style or its box changed.
float Text::FittedSize(float full, Vector2 box) {
    if (fit_.full == full && fit_.box == box) return fit_.size;
    // The minimum is in canvas units and is scaled like the font: a minimum of 16 for a font of 32
    // drawn at 48 gives a floor of 24.
    float floor = full * bestFitMin_ / fontSize_;
    TextStyle probe = style_;
    float size = full;
    for (;; size = std::max(floor, size - 1)) {
        probe.size = size;
        Vector2 drawn = Graphics::MeasureText(shownText(), probe, style_.wrap ? box.x : 0);
        // At the floor the search stops whether or not the text fits, so it ends for a box of no
        // size too.
        if ((drawn.x <= box.x && drawn.y <= box.y) || size <= floor) break;
    }
    fit_ = {full, box, size};
    return size;
}

void Text::Draw(float groupAlpha) {
    // DrawStyle returns this same style_, so the colour set here is the one drawn.
    style_.color = DrawColor(groupAlpha);
    if (style_.color.a <= 0 || text_.empty()) return;
    RectTransform* rect = rectTransform();
    bool clip = vertical_ == VerticalOverflow::Truncate;
    if (clip) Graphics::PushClip(rect->ScreenRect());
    Graphics::DrawText(shownText(), PlacementOf(rect->rect()), DrawStyle());
    if (clip) Graphics::PopClip();
}

int Text::FindLinkAt(Vector2 point) {
    if (links_.empty()) return -1;
    const TextStyle& style = DrawStyle();
    Rect box = PlacementOf(rectTransform()->rect()).rect;
    const TextLayout* layout = Graphics::LayoutText(shown_, style, box.width);
    if (!layout) return -1;
    Rect block = Graphics::TextBlock(box, layout->size, style);
    // Lines are pieces of the shown text in order, less the spaces they broke at.
    size_t lineEnd = 0;
    for (size_t i = 0; i < layout->lines.size(); ++i) {
        std::string_view line = layout->lines[i];
        // Searching from the end of the previous line keeps a repeated word from matching an
        // earlier line. It also skips the spaces dropped at the break.
        size_t lineBegin = shown_.find(line, lineEnd);
        if (lineBegin == std::string::npos) return -1;
        lineEnd = lineBegin + line.size();
        float top = block.yMax() - float(i) * float(layout->lineStep);
        if (point.y > top || point.y < top - float(layout->fontHeight)) continue;
        float left = block.x + float(layout->Indent(i, style.hAlign));
        auto edge = [&](size_t at) {
            return left + Graphics::MeasureText(line.substr(0, at - lineBegin), style).x;
        };
        for (size_t k = 0; k < links_.size(); ++k) {
            // The link is cut to this line, so one that wraps is tested piece by piece; an empty
            // piece fails from < to.
            size_t from = std::max(links_[k].begin, lineBegin);
            size_t to = std::min(links_[k].end, lineEnd);
            if (from < to && point.x >= edge(from) && point.x <= edge(to)) return int(k);
        }
    }
    return -1;
}

}  // namespace engine
