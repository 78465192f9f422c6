// How a tool's drawing becomes its grab box and its working tip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ArtAnchors.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tools/ToolArt.h"
#include "support/TestApp.h"

namespace game_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using game::ToolArt;

// The expected tips are pixels in the art counted from its top left corner, as the pivot and rig
// tests below work out from the same numbers. A tool redrawn with its tip elsewhere needs its row
// here changed too.
TEST(ToolArt, EveryToolArtNamesItsTip) {
    testing_support::TestApp app;
    struct Case {
        const char* art;
        Vector2 tip;
    } cases[] = {
        {"tool_tweezers", {46, 30}}, {"tool_pliers", {80, 24}}, {"tool_brush", {36, 72}},
        {"tool_scaler", {36, 44}},   {"tool_drill", {12, 52}},  {"tool_filler", {40, 26}},
        {"tool_suction", {34, 36}},
    };
    for (const Case& c : cases) {
        auto tip = engine::ArtAnchors::Read(std::string("sprites/game/") + c.art, ToolArt::kTip);
        ASSERT_TRUE(tip) << c.art;
        EXPECT_EQ(*tip, c.tip) << c.art;
    }
    // Art without a tip gives an empty result instead of a default point, and the read leaves a
    // log line naming the art.
    EXPECT_FALSE(engine::ArtAnchors::Read("sprites/game/cup", ToolArt::kTip));
    EXPECT_TRUE(app.log().Contains("sprites/game/cup has no tip comment"));
}

TEST(ToolArt, TipPivotPutsTheTipAtTheObjectsPosition) {
    testing_support::TestApp app;
    // The pliers' jaws, 80,24 of 160 x 420.
    EXPECT_EQ(ToolArt::TipPivot("sprites/game/tool_pliers"), (Vector2{0.5f, 1 - 24.0f / 420}));
    // With no tip to read, the pivot falls back to the middle of the art.
    EXPECT_EQ(ToolArt::TipPivot("sprites/game/cup"), (Vector2{0.5f, 0.5f}));
    auto* tool = engine::GameObject::Create("Pliers");
    auto* art = tool->AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(
        "sprites/game/tool_pliers", 100, ToolArt::TipPivot("sprites/game/tool_pliers")));
    // The sprite's pivot is already the tip, so Rig has no offset left to add and the tip object
    // sits on the tool's own origin.
    EXPECT_NEAR(ToolArt::Rig(art)->transform()->localPosition().magnitude(), 0, 1e-5f);
}

TEST(ToolArt, RigPutsTheTipOnTheArtAndAGrabBoxAFingerWiderAround) {
    testing_support::TestApp app;
    auto* tool = engine::GameObject::Create("Tool");
    // The tool stands off the origin at half scale, so a tip or box worked out without the
    // position or the scale would miss the values below.
    tool->transform()->SetPosition({2, 1});
    tool->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* art = tool->AddComponent<engine::SpriteRenderer>(
        engine::Sprite::Load("sprites/game/tool_drill", 100, {0.5f, 0.2f}));
    // The pivot is 80 px from the left and 84 px from the bottom. The bit is 68 px left of it and
    // 284 px above, which at 100 px a unit and half scale is -0.34 and 1.42, so the tip belongs at
    // (1.66, 2.42).
    engine::GameObject* tip = ToolArt::Rig(art);

    // The drill's bit, 12,52 of 160 x 420, in the world.
    Vector3 bit{2 + (12 - 80) / 100.f * 0.5f, 1 + (420 - 52 - 84) / 100.f * 0.5f};
    EXPECT_NEAR(Vector3::Distance(tip->transform()->position(), bit), 0, 1e-5f);
    auto* contact = tip->GetComponent<engine::CircleCollider2D>();
    ASSERT_TRUE(contact);
    EXPECT_TRUE(contact->isTrigger);
    // The radius is measured in world units: the tool's half scale must not shrink the contact
    // circle.
    EXPECT_FLOAT_EQ(contact->worldShape().max().x - bit.x, ToolArt::kTipRadius);

    auto* grab = tool->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(grab);
    // The grab box is a solid collider and the tip a trigger, which keeps the two apart on one
    // tool.
    EXPECT_FALSE(grab->isTrigger);
    engine::Rect drawn = art->bounds();
    auto shape = grab->worldShape();
    // The margin is also in world units, added on each side of the drawing as it appears after
    // scaling.
    EXPECT_NEAR(shape.min().x, drawn.x - ToolArt::kGrabMargin, 1e-4f);
    EXPECT_NEAR(shape.max().x, drawn.xMax() + ToolArt::kGrabMargin, 1e-4f);
    EXPECT_NEAR(shape.min().y, drawn.y - ToolArt::kGrabMargin, 1e-4f);
    EXPECT_NEAR(shape.max().y, drawn.yMax() + ToolArt::kGrabMargin, 1e-4f);
}

}  // namespace
}  // namespace game_test
