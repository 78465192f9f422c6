#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

// A corner button inside the safe area keeps clear of a notch, and follows the insets when
// they change (a phone turned round).
TEST(SafeArea, ItsRectangleIsTheScreenLessTheInsetsAndFollowsThem) {
    testing_support::TestApp app;
    Screen::SetSafeInsets({.left = 0.05f, .top = 0.1f});
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    auto* safe = GameObject::Create("Safe", canvas->transform());
    safe->AddComponent<SafeArea>();
    app.Step();
    Rect rect = RectTransform::Of(safe)->ScreenRect();
    EXPECT_NEAR(rect.x, 0.05f * 1280, 0.5f);
    EXPECT_NEAR(rect.y, 0, 0.5f);
    EXPECT_NEAR(rect.width, 0.95f * 1280, 0.5f);
    EXPECT_NEAR(rect.height, 0.9f * 720, 0.5f);

    Screen::SetSafeInsets({.right = 0.05f});
    app.Step();
    rect = RectTransform::Of(safe)->ScreenRect();
    EXPECT_NEAR(rect.x, 0, 0.5f);
    EXPECT_NEAR(rect.width, 0.95f * 1280, 0.5f);
    EXPECT_NEAR(rect.height, 720, 0.5f);
    Screen::SetSafeInsets({});
}

}  // namespace
