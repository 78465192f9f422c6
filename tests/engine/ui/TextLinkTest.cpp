// Link spans in a label: the markup they are written in, and which link the pointer is over.
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace {

using namespace ui_test;

// A span counts characters of the shown text, not of the markup, and its end is one past the last
// character: "Read the " is 9 long, so "terms" runs from 9 to 14.
TEST(TextLinks, MarkupBecomesLinkSpansOverTheShownText) {
    struct Case {
        std::string raw, shown;
        std::vector<TextLink> links;
    };
    // Quotes around the id are optional. A tag without its closing partner stays in the shown text
    // as written and makes no link, even when a complete link comes before it.
    const Case cases[] = {
        {"Read the <link=\"https://a.org\">terms</link>.",
         "Read the terms.",
         {{"https://a.org", 9, 14}}},
        {"<link=one>A</link> and <link=two>B c</link>",
         "A and B c",
         {{"one", 0, 1}, {"two", 6, 9}}},
        {"plain text", "plain text", {}},
        {"not <link=\"x\">closed", "not <link=\"x\">closed", {}},
        {"<link=x>ok</link> then <link=y>open", "ok then <link=y>open", {{"x", 0, 2}}},
    };
    testing_support::TestApp app;
    auto* text = GameObject::Create("label")->AddComponent<Text>();
    // One label takes all the texts in turn, so the plain text after the two links also shows that
    // old spans are dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        text->SetText(c.raw);
        EXPECT_EQ(text->text(), c.raw);
        EXPECT_EQ(text->shownText(), c.shown);
        // Fatal on a mismatch, because the loop below indexes the label's links by the expected
        // count.
        ASSERT_EQ(text->links().size(), c.links.size());
        for (size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(text->links()[i].id, c.links[i].id);
            EXPECT_EQ(text->links()[i].begin, c.links[i].begin);
            EXPECT_EQ(text->links()[i].end, c.links[i].end);
        }
    }
}

// Works out on its own where words are drawn, from text measurements, so FindLinkAt can be asked
// about points whose answer is known.
class TextLinkHits : public UiScene {
protected:
    TextLinkHits() {
        canvas = MakeCanvas("canvas");
        label = MakeBox("label", canvas->transform(), {}, {600, 200});
        text = label->gameObject()->AddComponent<Text>();
        text->SetFontSize(40);
        app.Step();
    }
    float Width(std::string_view s) const { return Graphics::MeasureText(s, Style()).x; }
    // Must match the font size set in the constructor, or the measured widths and line heights
    // would not be those of the label.
    TextStyle Style() const { return {.size = 40}; }
    // Wraps the shown text at the label's current width, so the lines and sizes follow a later
    // change of text or size.
    const TextLayout& Layout() const {
        return *Graphics::LayoutText(text->shownText(), Style(), label->ScreenRect().width);
    }
    // Middle of `word` on line `line`, which starts with `before`, in a left-aligned label.
    Vector2 At(int line, std::string_view before, std::string_view word, float blockLeft,
               float blockTop) const {
        // Down from the top of the block by whole line steps, then by half a font height to the
        // middle of the line.
        float y = blockTop - float(line * Layout().lineStep) - float(Layout().fontHeight) / 2;
        return {blockLeft + Width(before) + Width(word) / 2, y};
    }

    Canvas* canvas;
    RectTransform* label;
    Text* text;
};

// The text block is smaller than the 600 x 200 label, so alignment moves it: centred, it starts
// half of the unused width in from the left. The result is the index of the link, or -1 where
// there is none.
TEST_F(TextLinkHits, ThePointerFindsTheLinkUnderItWhereverTheLabelAlignsIt) {
    text->SetText("Read the <link=\"terms\">terms</link> first");
    Rect box = label->ScreenRect();
    float width = Width("Read the terms first"), height = float(Layout().size.y);
    struct Case {
        TextAnchor alignment;
        float left, top;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, box.x, box.yMax()},
        {TextAnchor::MiddleCenter, box.x + (box.width - width) / 2,
         box.y + (box.height + height) / 2},
        {TextAnchor::LowerRight, box.xMax() - width, box.y + height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        // No frame runs between this and the lookups, so FindLinkAt has to go by the new alignment
        // at once.
        text->SetAlignment(c.alignment);
        Vector2 link = At(0, "Read the ", "terms", c.left, c.top);
        EXPECT_EQ(text->FindLinkAt(link), 0);
        EXPECT_EQ(text->FindLinkAt(At(0, "", "Read", c.left, c.top)), -1);
        EXPECT_EQ(text->FindLinkAt(At(0, "Read the terms ", "first", c.left, c.top)), -1);
        // Same x as the link but 5 pixels over the top of the block, so the height is checked as
        // well as the column.
        EXPECT_EQ(text->FindLinkAt({link.x, c.top + 5}), -1) << "above the line";
    }
}

TEST_F(TextLinkHits, EachWrappedLineIsItsOwnPieceOfTheText) {
    // One "go" a line: the link is the third, drawn under two plain copies of the same word.
    label->SetSizeDelta({Width("go") + 4, 400});
    // The same word three times, so a lookup that ignored the line could not tell the link from
    // the plain copies.
    text->SetText("go go <link=x>go</link>");
    app.Step();
    ASSERT_EQ(Layout().lines.size(), 3u);
    Rect box = label->ScreenRect();
    for (int line : {0, 1})
        EXPECT_EQ(text->FindLinkAt(At(line, "", "go", box.x, box.yMax())), -1) << line;
    EXPECT_EQ(text->FindLinkAt(At(2, "", "go", box.x, box.yMax())), 0);
}

}  // namespace
