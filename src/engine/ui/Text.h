#pragma once
// A UTF-8 label in the rectangle: font, size (canvas units, so it scales with the canvas),
// colour, alignment, and what happens to text that does not fit: lines wrap at the width (or
// run on past it), and lines beyond the height run on past it (or are cut at the rectangle).
// Not a raycast target unless asked.
//
// Link spans: "Read the <link="https://example.org/terms">terms</link>." shows "Read the
// terms." with a link over "terms" whose identifier is the address; quotes around the
// identifier are optional, and markup that is not closed shows as it is.
#include <string>
#include <vector>

#include "Graphic.h"
#include "TextAnchor.h"

namespace engine {

// A run of the shown text, in bytes, marked as a link.
struct TextLink {
    std::string id;
    size_t begin = 0, end = 0;
};

class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Overflow, Truncate };

    Text();

    // As set, link markup included.
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // As drawn, without link markup.
    const std::string& shownText() const { return links_.empty() ? text_ : shown_; }
    const std::vector<TextLink>& links() const { return links_; }
    // The index in links() of the link drawn under the screen point (upright labels); -1 when
    // there is none.
    int FindLinkAt(Vector2 screenPoint);
    // An asset name such as "fonts/DejaVuSans"; empty for the default font.
    const std::string& font() const { return style_.font; }
    void SetFont(std::string font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalOverflow horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalOverflow overflow) { vertical_ = overflow; }
    // Best fit: the font shrinks, down to `minSize` (canvas units), until every word fits the
    // rectangle's width and the lines its height, so a longer translation stays in its box. 0
    // (the default) keeps the font size.
    float bestFitMinSize() const { return bestFitMin_; }
    void SetBestFit(float minSize);
    // The pixel size the label draws at now, after best fit.
    float drawnSize() { return DrawStyle().size; }

    // Width of the longest line; height of the lines wrapped at the rectangle's width.
    void CalculateLayoutInput(int axis) override;
    float preferredSize(int axis) const override { return Along(preferred_, axis); }
    void Draw(float groupAlpha) override;

private:
    // The style as drawn at the label's current scale.
    const TextStyle& DrawStyle();
    // The largest pixel size up to `full` at which the text fits `box` (best fit).
    float FittedSize(float full, Vector2 box);

    std::string text_;
    std::string shown_;  // the text without link markup, when it has links
    std::vector<TextLink> links_;
    float fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow horizontal_ = HorizontalOverflow::Wrap;
    VerticalOverflow vertical_ = VerticalOverflow::Overflow;
    // Font, spacing, alignment and wrapping; size and colour are filled in for each use, so a
    // steady frame copies no strings.
    TextStyle style_;
    Vector2 preferred_{};
    float bestFitMin_ = 0;
    // The last best fit, for a full size in a box; cleared when the text or its style changes.
    struct Fit {
        float full = -1;
        Vector2 box;
        float size = 0;
    } fit_;
};

}  // namespace engine
