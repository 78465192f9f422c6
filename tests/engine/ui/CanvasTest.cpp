/*
 * Checks how a canvas turns its units into screen pixels and which of several overlapping buttons
 * gets a press. In the tests on overlap, each click handler adds a name to one string, which then
 * shows who was clicked and in what order; a press that reaches no button leaves it as it was.
 * Canvases, siblings, raycasters and groups are changed between taps to see the next press go
 * elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"

namespace ui_test {
namespace {

class CanvasTest : public UiScene {
protected:
    // No frame passes between press and release, nor before them, so a change made just before a
    // tap must already count for it.
    void Tap(Vector2 screen) {
        pointer.PressScreen(screen);
        pointer.ReleaseScreen(screen);
    }
};

TEST_F(CanvasTest, ReferenceScalingKeepsTheLayoutProportional) {
    Canvas* canvas = MakeCanvas("canvas");
    canvas->referenceResolution = {1280, 720};
    // Gives width and height equal weight, which matters once the screen's shape differs from the
    // reference.
    canvas->matchWidthOrHeight = 0.5f;
    // A button 40 units in from the bottom-right corner.
    Button* button = MakeButton("button", canvas->transform());
    RectTransform* rect = button->GetComponent<RectTransform>();
    // Both anchors and the pivot sit in the bottom-right corner, so the size stays fixed in units
    // and (-40, 40) is the gap to the two edges.
    rect->SetAnchors({1, 0}, {1, 0});
    rect->SetPivot({1, 0});
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({-40, 40});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    struct Size {
        int width, height;
        float scale;
    };
    // 4:3 blends the width's 1.6 and the height's 2.13 in log space: sqrt(1.6 * 2.13).
    const Size sizes[] = {
        {1280, 720, 1}, {1920, 1080, 1.5f}, {2048, 1536, std::sqrt(1.6f * 1536 / 720)}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        Screen::Set(s.width, s.height);
        // The step lets the canvas take in the new screen size before its scale and rectangles are
        // read.
        app.Step();
        EXPECT_NEAR(canvas->scaleFactor(), s.scale, 1e-4f);
        float k = s.scale;
        // At 1920 x 1080 the scale is 1.5: left edge 1920 - 360 = 1560, bottom 60, size 300 x 150.
        ExpectRectNear(rect->ScreenRect(), {s.width - 240 * k, 40 * k, 200 * k, 100 * k}, 0.05f);

        // The button's centre and a point just left of it, as shares of the screen at 16:9.
        Vector2 centre = rect->ScreenRect().center();
        // Compares the shape in whole numbers, with no rounding. The 4:3 size is left out, since
        // there the centre's share of the screen differs.
        if (s.width * 9 == s.height * 16) {
            EXPECT_NEAR(centre.x / s.width, 1140.0f / 1280, 1e-4f);
            EXPECT_NEAR(centre.y / s.height, 90.0f / 720, 1e-4f);
        }
        // Clicks add up over all sizes, so each round compares with its own start.
        int before = clicks;
        Tap(centre);
        EXPECT_EQ(clicks, before + 1);
        // Half the width is 100 units, so 110 to the left is 10 units past the edge at any scale.
        Tap({centre.x - 110 * k, centre.y});
        EXPECT_EQ(clicks, before + 1) << "just outside the button";
    }
}

TEST_F(CanvasTest, WithoutReferenceOneUnitIsOnePixel) {
    Canvas* canvas = MakeCanvas("canvas");
    Screen::Set(1920, 1080);
    app.Step();
    EXPECT_EQ(canvas->scaleFactor(), 1);
    ExpectRectNear(canvas->rectTransform()->ScreenRect(), {0, 0, 1920, 1080});
}

TEST_F(CanvasTest, SortingOrderAndTheRaycasterSwitchDecideWhoGetsTheClick) {
    Canvas* low = MakeCanvas("low", 0);
    Canvas* high = MakeCanvas("high", 10);
    Button* lowButton = MakeButton("lowButton", low->transform());
    Button* highButton = MakeButton("highButton", high->transform());
    std::string clicked;
    lowButton->onClick.Add([&] { clicked += "low "; });
    highButton->onClick.Add([&] { clicked += "high "; });
    Vector2 centre{640, 360};

    Tap(centre);
    EXPECT_EQ(clicked, "high ") << "the higher sorting order is on top";

    high->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Tap(centre);
    EXPECT_EQ(clicked, "high low ") << "a canvas with input off lets the press through";

    high->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    // Now below the other canvas at 0; the raycaster is on again, so the order alone decides.
    high->sortingOrder = -5;
    Tap(centre);
    EXPECT_EQ(clicked, "high low low ");
}

TEST_F(CanvasTest, ANestedCanvasThatOverridesSortingTakesPressesAtItsOwnOrder) {
    Canvas* menu = MakeCanvas("menu", 10);
    auto* popupObject = GameObject::Create("popup", menu->transform());
    auto* popup = popupObject->AddComponent<Canvas>();
    popupObject->AddComponent<GraphicRaycaster>();
    // Fills the menu's area, which puts the popup's button at the screen centre where the taps go.
    popup->GetComponent<RectTransform>()->Stretch();
    popup->overrideSorting = true;
    popup->sortingOrder = 20;
    Button* popupButton = MakeButton("popupButton", popup->transform());
    // Drawn after the popup in the hierarchy, and covering it.
    Button* menuButton = MakeButton("menuButton", menu->transform(), {}, {1280, 720});
    std::string clicked;
    popupButton->onClick.Add([&] { clicked += "popup "; });
    menuButton->onClick.Add([&] { clicked += "menu "; });

    Tap({640, 360});
    EXPECT_EQ(clicked, "popup ");
    // Its sorting order is still 20 but no longer counts.
    popup->overrideSorting = false;
    Tap({640, 360});
    EXPECT_EQ(clicked, "popup menu ") << "part of the menu again, under its later sibling";
}

TEST_F(CanvasTest, LaterSiblingsAndChildrenAreHitFirst) {
    Canvas* canvas = MakeCanvas("canvas");
    // `under` covers x 490..790 and `over` 590..890, so the tap at 690 hits both and the one at
    // 540 only `under`.
    Button* under = MakeButton("under", canvas->transform(), {}, {300, 300});
    Button* over = MakeButton("over", canvas->transform(), {100, 0}, {300, 300});
    std::string clicked;
    under->onClick.Add([&] { clicked += "under "; });
    over->onClick.Add([&] { clicked += "over "; });
    // A child image of `under` that is not a raycast target does not catch presses.
    auto* label = MakeBox("label", under->transform(), {-100, 0}, {50, 50});
    label->gameObject()->AddComponent<Image>()->raycastTarget = false;

    Tap({640 + 50, 360});
    Tap({640 - 100, 360});
    EXPECT_EQ(clicked, "over under ");

    // The first sibling lies at the back, so the same point now belongs to `under`.
    over->transform()->SetAsFirstSibling();
    Tap({640 + 50, 360});
    EXPECT_EQ(clicked, "over under under ");
}

TEST_F(CanvasTest, CanvasGroupsGateInputBelowThem) {
    Canvas* back = MakeCanvas("back", 0);
    Canvas* front = MakeCanvas("front", 1);
    Button* backButton = MakeButton("backButton", back->transform());
    auto* panel = MakeBox("panel", front->transform(), {}, {400, 400});
    Button* frontButton = MakeButton("frontButton", panel->transform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    std::string clicked;
    backButton->onClick.Add([&] { clicked += "back "; });
    frontButton->onClick.Add([&] { clicked += "front "; });
    Vector2 centre{640, 360};

    // Blocking stays on: the press stops at the front button and must not fall through to the back
    // one.
    group->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicked, "") << "the press lands on the front button, which is not interactable";
    // The tint is read after a frame, which gives the button time to take up the group's state.
    app.Step();
    EXPECT_EQ(frontButton->GetComponent<Image>()->tint(), frontButton->colors.disabled);

    // The group is still not interactable; what changes is that presses no longer stop at it.
    group->blocksRaycasts = false;
    Tap(centre);
    EXPECT_EQ(clicked, "back ") << "the group lets presses through to the canvas below";

    group->interactable = group->blocksRaycasts = true;
    Tap(centre);
    EXPECT_EQ(clicked, "back front ");
    // No step comes before this, so the normal tint must be back by the time the tap ends.
    EXPECT_EQ(frontButton->GetComponent<Image>()->tint(), frontButton->colors.normal);
}

}  // namespace
}  // namespace ui_test
