/*
 * Renders canvases into an off-screen target of 1280 x 720 and reads pixels back to check filling,
 * order, clipping, text size and transparency. PixelAt steps the app and draws before it reads, so
 * a changed component shows in the next read without a separate step. The target keeps that last
 * frame, which InkHeight then scans without drawing again. The mask test also sends presses, since
 * clipping applies to input as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "UiScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// Red, green, blue and alpha from the high byte down. Where nothing is drawn the target reads as
// opaque black.
constexpr uint32_t kBlack = 0x000000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlue = 0x0000FFFF;

// Renders the canvases through the software renderer, as screenshots are.
class CanvasDrawTest : public UiScene {
protected:
    Canvas* canvas = MakeCanvas("canvas");
    std::unique_ptr<RenderTarget> target = SdlRenderTarget::CreateSoftware(1280, 720);

    uint32_t PixelAt(int x, int y) {
        app.Step();
        Renderer::DrawFrame(*target);
        return target->ReadPixel(x, y);
    }
    // A 200 x 100 image at the centre of the screen: x 540..740, y 310..410.
    Image* MakeImage(const std::string& name, Transform* parent, Color color) {
        auto* image = MakeBox(name, parent, {}, {200, 100})->gameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
};

int Grey(uint32_t rgba) {
    // The top byte is red; in a grey all three colours are equal, so it stands for the brightness.
    return int(rgba >> 24);
}

// Rows of the screen with lit pixels between x0 and x1.
int InkHeight(RenderTarget& target, int x0, int x1) {
    // `bottom` keeps the first lit row and `top` the last, so dark rows between them count too:
    // rows 340 to 367 give 367 - 340 + 1 = 28. With nothing lit the result is 0.
    int top = -1, bottom = -1;
    for (int y = 0; y < 720; ++y)
        for (int x = x0; x < x1; x += 2)
            if (Grey(target.ReadPixel(x, y)) > 128) {
                if (bottom < 0) bottom = y;
                top = y;
                // Leaves the column loop only: one lit pixel is enough for a row.
                break;
            }
    return bottom < 0 ? 0 : top - bottom + 1;
}

TEST_F(CanvasDrawTest, FillAmountDrawsOnlyTheLeftPartOfTheSprite) {
    // 64 x 16 pixels: red on the left half, blue on the right.
    std::vector<uint32_t> pixels(64 * 16);
    // `i % 64` is the column, so each row is red up to column 31 and blue from 32 on.
    for (int i = 0; i < 64 * 16; ++i) pixels[i] = (i % 64) < 32 ? kRed : kBlue;
    Image* image = MakeImage("bar", canvas->transform(), Color::white());
    image->SetSprite(Sprite::FromPixels(64, 16, pixels.data()));
    // An ASSERT, because PixelAt dereferences the target and the test can't go on without it.
    ASSERT_TRUE(target && image->sprite());

    EXPECT_EQ(PixelAt(560, 360), kRed);
    EXPECT_EQ(PixelAt(720, 360), kBlue);

    image->SetFillAmount(0.5f);
    EXPECT_EQ(PixelAt(545, 360), kRed);
    // With the half fill the image covers x 540..640. Squeezing the whole sprite in there would
    // put the colour change at 590 and make this pixel blue.
    EXPECT_EQ(PixelAt(630, 360), kRed) << "the left half of the sprite, not all of it squeezed";
    EXPECT_EQ(PixelAt(660, 360), kBlack);
    EXPECT_EQ(PixelAt(730, 360), kBlack);

    image->SetSprite(nullptr);
    EXPECT_EQ(PixelAt(600, 360), kWhite) << "a plain quad fills the same way";
    EXPECT_EQ(PixelAt(700, 360), kBlack);
}

TEST_F(CanvasDrawTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    std::vector<uint32_t> pixels(64 * 16, kRed);
    Image* image = MakeImage("banner", canvas->transform(), Color::white());
    image->SetSprite(Sprite::FromPixels(64, 16, pixels.data()));
    image->preserveAspect = true;
    // 4:1 in 200 x 100: 200 x 50, centred on the pivot.
    EXPECT_EQ(PixelAt(640, 340), kRed);
    // The fitted band covers y 335..385, so 340 and 380 fall inside it, 330 and 390 outside.
    EXPECT_EQ(PixelAt(640, 380), kRed);
    EXPECT_EQ(PixelAt(640, 330), kBlack);
    EXPECT_EQ(PixelAt(640, 390), kBlack);
    EXPECT_EQ(PixelAt(545, 360), kRed);
}

TEST_F(CanvasDrawTest, GraphicsDrawInHierarchyOrderAndCanvasesBySortingOrder) {
    Image* back = MakeImage("back", canvas->transform(), {1, 0, 0});
    // Covers x 565..615, inside `back` at 540..740; `front`, moved by 100, covers 640..840 and so
    // overlaps the right end of `back`.
    auto* child = MakeBox("child", back->transform(), {-50, 0}, {50, 50});
    child->gameObject()->AddComponent<Image>()->SetColor({0, 1, 0});
    Image* front = MakeImage("front", canvas->transform(), {0, 0, 1});
    front->GetComponent<RectTransform>()->SetAnchoredPosition({100, 0});
    // Left to right: back (red), its child (green), front (blue) over both.
    EXPECT_EQ(PixelAt(550, 360), kRed);
    EXPECT_EQ(PixelAt(590, 360), 0x00FF00FF);
    EXPECT_EQ(PixelAt(650, 360), kBlue);

    Canvas* below = MakeCanvas("below", -1);
    MakeImage("cover", below->transform(), Color::white())
        ->GetComponent<RectTransform>()
        ->SetSizeDelta({1280, 720});
    EXPECT_EQ(PixelAt(650, 360), kBlue) << "made later, but a lower sorting order";
    // No image of the first canvas reaches this corner, so the white cover behind shows.
    EXPECT_EQ(PixelAt(100, 100), kWhite);
    // Written straight to the field; the next draw has to pick the new order up.
    below->sortingOrder = 1;
    EXPECT_EQ(PixelAt(650, 360), kWhite);
}

TEST_F(CanvasDrawTest, ARectMaskClipsDrawingAndPressesToItsRectangle) {
    // A 200 x 100 window onto a 600 x 100 button.
    auto* window = MakeImage("window", canvas->transform(), Color::black())->rectTransform();
    // The button covers x 340..940, so x 800 lies on it but beyond the window's right edge at 740.
    // Until the mask is added, a child draws outside its parent.
    Button* wide = MakeButton("wide", window->transform(), {}, {600, 100});
    int clicks = 0;
    wide->onClick.Add([&] { ++clicks; });
    EXPECT_EQ(PixelAt(800, 360), kWhite);

    window->gameObject()->AddComponent<RectMask>();
    EXPECT_EQ(PixelAt(800, 360), kBlack);
    EXPECT_EQ(PixelAt(700, 360), kWhite);
    pointer.PressScreen({800, 360});
    pointer.ReleaseScreen({800, 360});
    EXPECT_EQ(clicks, 0) << "outside the mask";
    pointer.PressScreen({700, 360});
    pointer.ReleaseScreen({700, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasDrawTest, TextSizesAreCanvasUnitsAndScaleWithTheCanvas) {
    auto* label = MakeBox("label", canvas->transform(), {}, {300, 150});
    auto* text = label->gameObject()->AddComponent<Text>();
    // Plain upright letters, so the lit rows measure their height.
    text->SetText("HH");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Called for its step and draw, not for the pixel: InkHeight needs a fresh frame.
    PixelAt(0, 0);
    // At a scale of 2 the label's 300 units cover exactly these 600 pixels, so one range serves
    // both measurements.
    int plain = InkHeight(*target, 340, 940);
    ASSERT_GT(plain, 20);

    // Both 1280 / 640 and 720 / 360 give 2, so the factor does not depend on how width and height
    // are weighed.
    canvas->referenceResolution = {640, 360};
    PixelAt(0, 0);
    EXPECT_EQ(canvas->scaleFactor(), 2);
    // The edges of the letters fall on whole pixels at each size, so the height may be a few rows
    // off the exact double.
    EXPECT_NEAR(InkHeight(*target, 340, 940), 2 * plain, 3);
}

TEST_F(CanvasDrawTest, CanvasGroupAlphaMultipliesEveryGraphicBelow) {
    auto* outer = MakeBox("outer", canvas->transform(), {}, {1280, 720});
    auto* inner = MakeBox("inner", outer->transform(), {}, {1280, 720});
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    Image* image = MakeImage("image", inner->transform(), Color::white());

    // The expected grey is 255 times the alphas that count, over black: 255 * 0.5 * 0.5 is about
    // 64. With `ignoreParent` the outer alpha drops out, leaving 255 * 0.5, about 128.
    struct Case {
        const char* name;
        float outer, inner, image;
        bool ignoreParent;
        int grey;
    };
    const Case cases[] = {
        {"opaque", 1, 1, 1, false, 255},
        {"outer half", 0.5f, 1, 1, false, 128},
        {"both half", 0.5f, 0.5f, 1, false, 64},
        {"with the image's own alpha", 0.5f, 1, 0.5f, false, 64},
        {"inner ignores the outer", 0.25f, 0.5f, 1, true, 128},
        {"hidden", 0, 1, 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets every value again, so nothing carries over from the one before.
        outerGroup->alpha = c.outer;
        innerGroup->alpha = c.inner;
        innerGroup->ignoreParentGroups = c.ignoreParent;
        image->SetColor({1, 1, 1, c.image});
        EXPECT_NEAR(Grey(PixelAt(640, 360)), c.grey, 2);
    }
}

}  // namespace
}  // namespace ui_test
