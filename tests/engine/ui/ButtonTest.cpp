/*
 * Sends presses, moves and releases to a button and a toggle, then checks the clicks, the tint and
 * scale, and the toggle's state. The fixture puts one button at the centre of the screen and
 * counts its clicks through a callback added in SetUp. Positions are in screen pixels.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Toggle.h"

namespace ui_test {
namespace {

class ButtonTest : public UiScene {
protected:
    // Initialisers run in the order of declaration: the button needs the canvas and the image
    // needs the button, so the order has to stay.
    Canvas* canvas = MakeCanvas("canvas");
    Button* button = MakeButton("button", canvas->transform(), {}, {200, 100});
    Image* image = button->GetComponent<Image>();
    int clicks = 0;
    // The button covers x 540..740 and y 310..410 around this point, so a slide of 30 stays on it
    // and one of 300 leaves it.
    Vector2 centre{640, 360};

    void SetUp() override {
        button->onClick.Add([this] { ++clicks; });
    }
};

TEST_F(ButtonTest, PressAndReleaseOnItClicksWithAPressedLookMeanwhile) {
    pointer.PressScreen(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tint(), button->colors.pressed);
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.95f, 0.95f, 1));

    pointer.MoveScreen({centre.x + 30, centre.y});
    pointer.ReleaseScreen({centre.x + 30, centre.y});
    EXPECT_EQ(clicks, 1) << "a small slide on the button still clicks";
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->tint(), button->colors.normal);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one());
}

TEST_F(ButtonTest, ReleasingAwayFromItCancelsTheClick) {
    pointer.PressScreen(centre);
    pointer.MoveScreen({centre.x + 300, centre.y});
    pointer.ReleaseScreen({centre.x + 300, centre.y});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->tint(), button->colors.normal);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one());
}

TEST_F(ButtonTest, NonInteractableOrDisabledButtonsDoNothing) {
    button->SetInteractable(false);
    pointer.PressScreen(centre);
    // Read while the pointer is still down: the disabled tint wins over the pressed one.
    EXPECT_EQ(image->tint(), button->colors.disabled);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one()) << "no press look";
    pointer.ReleaseScreen(centre);
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    // Interactable again but switched off as a component, which must stop clicks by itself.
    button->SetEnabled(false);
    pointer.PressScreen(centre);
    pointer.ReleaseScreen(centre);
    EXPECT_EQ(clicks, 0);

    button->SetEnabled(true);
    pointer.PressScreen(centre);
    pointer.ReleaseScreen(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AScaleTweenDuringThePressKeepsItsScale) {
    pointer.PressScreen(centre);
    // Plays the part of a running tween. The release must not put the old scale of 1 back over a
    // value written since the press.
    button->transform()->SetLocalScale({1.2f, 1.2f, 1});
    pointer.ReleaseScreen(centre);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1.2f, 1.2f, 1));
}

TEST_F(ButtonTest, ToggleFlipsOnClickShowingItsGraphicWhileOn) {
    auto* rect = MakeBox("toggle", canvas->transform(), {300, 0}, {100, 100});
    rect->gameObject()->AddComponent<Image>();
    auto* toggle = rect->gameObject()->AddComponent<Toggle>();
    auto* check = MakeBox("check", rect->transform())->gameObject()->AddComponent<Image>();
    // The check lies on top of the toggle, so it leaves presses to the toggle's own image.
    check->raycastTarget = false;
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });
    app.Step();
    ASSERT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // The toggle sits 300 to the right of the centre: 640 + 300 = 940.
    Vector2 at{940, 360};

    pointer.PressScreen(at);
    pointer.ReleaseScreen(at);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    pointer.PressScreen(at);
    pointer.ReleaseScreen(at);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    toggle->SetIsOn(true);
    // The quiet setter still updates the graphic; it is only the callback that stays out.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(changes.size(), 2u) << "no change, or a quiet one, raises nothing";

    toggle->SetInteractable(false);
    pointer.PressScreen(at);
    pointer.ReleaseScreen(at);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
}  // namespace ui_test
