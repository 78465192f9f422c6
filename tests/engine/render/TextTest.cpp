// Text drawn with the shipped font: every script the game speaks shows real glyphs.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

// Decodes UTF-8 into code points, one pass over the lead bytes. The lead byte alone decides how
// many bytes are read, so the text must be well-formed. For "ñ" (C3 B1): C3 gives n = 2, its low
// five bits are 3, and 3 << 6 | 0x31 is U+00F1.
std::vector<Uint32> CodePoints(const std::string& utf8) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. ASCII is taken as it is, since the same shift would give 0x3F and turn
        // 'A' (0x41) into 1.
        Uint32 cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}

// Lit pixels (any channel above the black background) in the whole target.
int LitPixels(RenderTarget& target) {
    // The low byte of a pixel is alpha and is masked off: the opaque black background reads
    // 0x000000FF and would otherwise count as lit.
    int lit = 0;
    for (int y = 0; y < int(target.viewSize().y); ++y)
        for (int x = 0; x < int(target.viewSize().x); ++x)
            if ((target.ReadPixel(x, y) & 0xFFFFFF00) != 0) ++lit;
    return lit;
}

// Draws whatever its public fields hold at the time of each frame, so a test changes text or style
// between two DrawFrame calls and sees the effect in the second.
class DrawsText : public Overlay {
public:
    std::string text;
    TextStyle style{.size = 24};
    int sortOrder() const override { return 0; }
    void Draw() override { Graphics::DrawText(text, {{0, 0, 300, 40}}, style); }
};

TEST(Text, AccentedLatinAndCyrillicRenderRealGlyphs) {
    testing_support::TestApp app;
    TTF_Font* font = Fonts::Get("", 24);
    // Stops the test here, before the overlay is registered and before a null font reaches the
    // glyph lookups.
    ASSERT_TRUE(font);
    auto target = SdlRenderTarget::CreateSoftware(300, 40);
    DrawsText overlay;
    Renderer::AddOverlay(&overlay);
    for (std::string text :
         {"Brush your teeth!", "¡Hola, ñandú! Cepíllate", "Привет, зубки!", "ÀÉÎÕÜ çß øå"}) {
        SCOPED_TRACE(text);
        // Asked glyph by glyph because lit pixels alone prove little: the box a font draws for a
        // missing character lights pixels too.
        for (Uint32 cp : CodePoints(text)) {
            if (cp == ' ') continue;
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "U+" << std::hex << cp;
        }
        EXPECT_GT(Graphics::MeasureText(text, overlay.style).x, 0);
        overlay.text = text;
        Renderer::DrawFrame(*target);
        EXPECT_GT(LitPixels(*target), 100);
    }
    // The check itself can fail: the font has no Chinese.
    EXPECT_FALSE(TTF_GlyphIsProvided32(font, 0x4E2D));
    // The overlay is a local registered by its address, so it comes out before the scope ends. The
    // checks since AddOverlay are EXPECT, not ASSERT, so a failed one still gets here.
    Renderer::RemoveOverlay(&overlay);
}

TEST(Text, LinesBreakAtLineBreaksAndWrapAtTheWidth) {
    testing_support::TestApp app;
    TextStyle style{.size = 20};
    Vector2 one = Graphics::MeasureText("Cepíllate los dientes", style);
    Vector2 two = Graphics::MeasureText("Cepíllate\nlos dientes", style);
    // The limit is a share of the measured line, not a pixel count, so it follows the font's
    // metrics. At 0.6 the sentence no longer fits on one line but does fit on two.
    Vector2 wrapped = Graphics::MeasureText("Cepíllate los dientes", style, one.x * 0.6f);
    Vector2 unwrapped =
        Graphics::MeasureText("Cepíllate los dientes", {.size = 20, .wrap = false}, one.x * 0.6f);
    EXPECT_GT(two.y, one.y * 1.5f);
    EXPECT_LT(two.x, one.x);
    // Wrapping and an explicit line break must give the same two-line height.
    EXPECT_FLOAT_EQ(wrapped.y, two.y);
    EXPECT_LE(wrapped.x, one.x * 0.6f);
    // With wrap off the width limit has no effect on the measured size.
    EXPECT_EQ(unwrapped, one);
    EXPECT_EQ(Graphics::MeasureText("", style), Vector2(0, 0));
}

// Lines break at spaces and after a hyphen, never inside a word: a word wider than the line runs
// past it whole (a label that must fit shrinks instead).
TEST(Text, LinesBreakOnlyAtSpacesAndAfterHyphens) {
    testing_support::TestApp app;
    TextStyle style{.size = 20};
    // Lays text out in a line just wide enough for widthOf; the extra pixel keeps rounding from
    // pushing that very text onto a new line. Limits are thus given as words instead of numbers.
    auto lines = [&](const std::string& text, const std::string& widthOf) {
        float width = Graphics::MeasureText(widthOf, style).x + 1;
        return Graphics::LayoutText(text, style, width)->lines;
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(lines("non-personalised ads", "personalised"),
              (Lines{"non-", "personalised", "ads"}));
    // The hyphen stays at the end of the line it breaks.
    EXPECT_EQ(lines("Allow non-personalised", "Allow non-"), (Lines{"Allow non-", "personalised"}));
    // The limit is narrower than the first word, which runs over whole; the words after it still
    // share a line.
    EXPECT_EQ(lines("Конфиденциальность и игры", "Конфиденци"),
              (Lines{"Конфиденциальность", "и игры"}));
    float narrow = Graphics::MeasureText("Cepíllate", style).x * 0.3f;
    EXPECT_GT(Graphics::MeasureText("Cepíllate", style, narrow).x, narrow) << "not cut inside";
}

TEST(Text, SteadyFramesReuseTheRenderedTextAndColourChangesDoNotRerender) {
    testing_support::TestApp app;
    auto target = SdlRenderTarget::CreateSoftware(300, 40);
    DrawsText overlay;
    overlay.text = "Привет!";
    Renderer::AddOverlay(&overlay);
    Renderer::DrawFrame(*target);
    // The texture count stands in for the number of texts rendered: a frame that reuses its text
    // leaves it unchanged.
    size_t textures = target->textureCount();
    EXPECT_EQ(textures, 1u);
    // Both the colour and its alpha change, and neither may cost a new texture.
    overlay.style.color = {1, 0, 0, 0.5f};
    Renderer::DrawFrame(*target);
    EXPECT_EQ(target->textureCount(), textures);
    overlay.text = "¡Hola!";
    Renderer::DrawFrame(*target);
    // One more, not the same number: the texture of the earlier text is still held in the frame
    // after it was last drawn.
    EXPECT_EQ(target->textureCount(), textures + 1);
    Renderer::RemoveOverlay(&overlay);
}

TEST(Text, AMissingFontWarnsOnceAndFallsBackToTheDefault) {
    testing_support::TestApp app;
    Vector2 fallback = Graphics::MeasureText("Hola", {.font = "fonts/Nope", .size = 30});
    EXPECT_EQ(fallback, Graphics::MeasureText("Hola", {.size = 30}));
    // A new size, so a result kept from size 30 cannot answer it: the single warning holds for the
    // font's name, not for each name and size.
    Graphics::MeasureText("Hola", {.font = "fonts/Nope", .size = 31});
    EXPECT_EQ(app.log().Count("fonts/Nope"), 1u);
}

}  // namespace
