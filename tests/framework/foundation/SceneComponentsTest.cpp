// The small components scenes attach: a canvas shown through the main camera, and a label whose
// links open as addresses behind the parents' age check.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/foundation/CanvasSetMainCamera.h"
#include "framework/foundation/HyperLinkPointer.h"
#include "framework/parental/AgeVerification.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/JsonLines.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

// Fixture with one canvas that can receive clicks, a pointer to tap it and a reader for the
// addresses that were opened. Objects are created in the constructor, which works because the app,
// the first member, is already up by then.
class SceneComponents : public ::testing::Test {
protected:
    SceneComponents() {
        auto* go = GameObject::Create("Canvas");
        canvas = go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
    }
    // A box of `size` at the canvas's centre.
    RectTransform* Box(const char* name, Vector2 size) {
        auto* rect = GameObject::Create(name, canvas->transform())->AddComponent<RectTransform>();
        // Both anchors are the same point, so the size delta is the box's full size; with the
        // pivot in the middle as well, the box is centred on the canvas.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        return rect;
    }
    std::vector<nlohmann::json> Opened() {
        // Opened addresses are read back from a file of JSON lines in the test's data folder. An
        // empty result means that nothing has been opened.
        return testing_support::ReadJsonLines(app.dataDir() / platform::DesktopLinks::kLinksFile);
    }

    testing_support::TestApp app;
    testing_support::PointerDriver pointer;
    Canvas* canvas;
};

TEST_F(SceneComponents, CanvasSetMainCameraShowsTheCanvasThroughTheMainCamera) {
    // Created before the main camera, so a component that took the first camera it found would
    // pick the wrong one.
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    auto* main = GameObject::Create("Main")->AddComponent<Camera>();
    main->isMain = true;
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    auto* setter = GameObject::Create("Setter")->AddComponent<Quillomar::CanvasSetMainCamera>();
    setter->_canvas = canvas;
    // The image gives the raycast something to hit: a square of 200 around the centre.
    Box("Panel", {200, 200})->gameObject()->AddComponent<Image>();
    // Half of 1280 x 720, so the test depends on a screen of that size.
    Vector2 centre{640, 360};
    EXPECT_NE(canvas->Raycast(centre), nullptr) << "with no camera yet it shows as an overlay";

    app.Step();
    EXPECT_EQ(canvas->worldCamera.get(), main);
    other->SetEnabled(false);
    EXPECT_NE(canvas->Raycast(centre), nullptr) << "another camera does not matter";
    // Now both cameras are off, and the canvas must not fall back to showing as an overlay: that
    // is for a canvas with no camera assigned.
    main->gameObject()->SetActive(false);
    EXPECT_EQ(canvas->Raycast(centre), nullptr) << "its camera is off";
    main->gameObject()->SetActive(true);
    EXPECT_NE(canvas->Raycast(centre), nullptr);
}

TEST_F(SceneComponents, HyperLinkPointerOpensTheClickedLinkAndNothingElse) {
    auto* label = Box("Label", {800, 100});
    auto* text = label->gameObject()->AddComponent<Text>();
    // Without this the label takes no clicks and the link could not be tapped.
    text->raycastTarget = true;
    text->SetFontSize(40);
    text->SetText("<link=\"https://example.org/privacy\">Privacy</link> and more words");
    label->gameObject()->AddComponent<Quillomar::HyperLinkPointer>();
    // The popup has to exist before the link is tapped, because the click goes through it.
    engine::Instantiate("AgeVerification");
    app.Step();
    Rect box = label->ScreenRect();
    // Same size as the label's font, so that the measured widths match the text as it is laid out.
    TextStyle style{.size = 40};
    // Half a line below the box's top edge, y growing upward: the middle of the first line.
    float y = box.yMax() - Graphics::MeasureText("P", style).y / 2;
    // Half the width of "Privacy" is the middle of the link. The full width of "Privacy and more"
    // ends well past it, on the plain words.
    float linkX = box.x + Graphics::MeasureText("Privacy", style).x / 2;
    float wordsX = box.x + Graphics::MeasureText("Privacy and more", style).x;

    pointer.TapScreen({wordsX, y});
    app.Step();
    EXPECT_TRUE(Opened().empty()) << "a click beside the link";
    pointer.TapScreen({linkX, y});
    app.Step();
    EXPECT_TRUE(
        app.log().Contains("[HyperLinkPointer.OnPointerClick] link https://example.org/privacy"));
    EXPECT_TRUE(Opened().empty()) << "not before the parents' age check";
    auto* check = Quillomar::AgeVerification::Instance();
    ASSERT_TRUE(check && check->popup()->isOpen());
    // The check takes a year of birth digit by digit. Thirty years before the current one is an
    // adult's, and subtracting '0' turns each character into its number.
    for (char digit : std::to_string(Quillomar::AgeVerification::LocalCalendarYear() - 30))
        check->PutChar(digit - '0');
    app.Step();
    EXPECT_TRUE(app.log().Contains("[Links] open https://example.org/privacy"));
    auto opened = Opened();
    // Exactly one entry: the earlier tap beside the link and the wait for the check must not have
    // left others.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["address"], "https://example.org/privacy");
}

}  // namespace
