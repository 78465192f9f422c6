/*
 * Fixture and builders for scenes of rectangles, images and buttons. A test makes a canvas, hangs
 * boxes below its transform, steps app or moves pointer, and compares screen rectangles with
 * ExpectRectNear. The screen size is static and outlives a test, so the fixture sets it both
 * before and after one.
 */
#pragma once
// Small canvases for the UI tests, with a fresh headless engine and the default screen size.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace ui_test {

using namespace engine;

class UiScene : public ::testing::Test {
protected:
    // Runs after app and pointer are built but before the members of a derived fixture, so
    // canvases made there see the default size.
    UiScene() { Screen::Set(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    ~UiScene() override { Screen::Set(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    static Canvas* MakeCanvas(const std::string& name, int order = 0) {
        auto* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // The size is what is added to the span between the anchors. It equals the real size just when
    // both anchors coincide, as they do in MakeBox; a null parent makes an object at the top
    // level.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 pivot, Vector2 position,
                                   Vector2 size) {
        auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    // Centred on its parent's centre, offset by `position`.
    static RectTransform* MakeBox(const std::string& name, Transform* parent, Vector2 position = {},
                                  Vector2 size = {100, 100}) {
        return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    static Button* MakeButton(const std::string& name, Transform* parent, Vector2 position = {},
                              Vector2 size = {100, 100}) {
        auto* rect = MakeBox(name, parent, position, size);
        rect->gameObject()->AddComponent<Image>();
        return rect->gameObject()->AddComponent<Button>();
    }

    // Declared ahead of pointer, so the engine is there before the pointer driver is built and
    // goes away after it.
    testing_support::TestApp app;
    testing_support::PointerDriver pointer;
};

// Compares the lower left corner and the size, reporting all the values that differ. Failures
// point into this function, so callers that loop over cases add a SCOPED_TRACE to tell them apart.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace ui_test
