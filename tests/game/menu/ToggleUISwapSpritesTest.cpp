/*
 * Checks that the swapper shows the sprite matching its toggle from the first step and then
 * follows each change, with a toggle and an image built by hand on one object.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/menu/ToggleUISwapSprites.h"
#include "support/TestApp.h"

namespace {

TEST(ToggleUISwapSprites, ShowsTheImageOfTheToggleStateFromTheStart) {
    testing_support::TestApp app;
    // Both sprites have the same pixel, so the checks tell them apart by pointer and not by look.
    uint32_t pixel = 0xffffffff;
    auto on = engine::Sprite::FromPixels(1, 1, &pixel);
    auto off = engine::Sprite::FromPixels(1, 1, &pixel);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto* go = engine::GameObject::Create("Switch", canvas->transform());
    auto* image = go->AddComponent<engine::Image>();
    auto* toggle = go->AddComponent<engine::Toggle>();
    // Set silently and before the swapper exists, so the first image can only come from reading
    // the toggle's state at the start, not from a change event.
    toggle->SetIsOnWithoutNotify(true);
    auto* swap = go->AddComponent<game::ToggleUISwapSprites>();
    swap->ImageToSwap = image;
    swap->OnImage = on;
    swap->OffImage = off;
    app.Step();
    EXPECT_EQ(swap->_Toggle(), toggle) << "taken from the same object";
    EXPECT_EQ(image->sprite(), on) << "before any change";
    toggle->SetIsOn(false);
    EXPECT_EQ(image->sprite(), off);
    toggle->SetIsOn(true);
    EXPECT_EQ(image->sprite(), on);
}

}  // namespace
