#pragma once
// Turns a tool's drawing into its touch areas, the same way for the scene and the tests:
//
//   auto* art = go->AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(name));
//   engine::GameObject* tip = ToolArt::Rig(art, "sprites/game/tool_brush");
//
// The grab area is a box collider (not a trigger) on the tool's object, the drawing grown by
// kGrabMargin world units on every side, so a child's finger finds it easily. The tip is a child
// object at the working tip of the art with a small trigger circle: the only part of the tool that
// touches teeth. The tip comes from the art itself, a comment at the top of the SVG in pixels from
// its top-left corner:
//
//   <!-- tip: 36,72 -->
//
// In the local space of the object that draws the sprite that point is
//   ((tipX - pivotX * width) / pixelsPerUnit, (height - tipY - pivotY * height) / pixelsPerUnit)
// so with the default pivot (0.5, 0.5) and 100 pixels a unit, a 160 x 420 tool drawing with its
// tip at (36, 72) has its tip at (-0.44, 1.38). The object's own scale applies on top.
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Math.h"

namespace game {

class ToolArt {
public:
    static constexpr float kGrabMargin = 0.4f;  // world units
    static constexpr float kTipRadius = 0.15f;  // world units

    // The tip's pixel coordinates written in the art `spriteName` ("sprites/game/tool_brush");
    // none, with a warning, when the file is missing or carries no readable tip.
    static std::optional<engine::Vector2> ReadTip(std::string_view spriteName);
    // That point in the local space of an object drawing `art`.
    static engine::Vector3 TipOffset(const engine::Sprite& art, engine::Vector2 tipPixels);
    // Call it once the tool's scale is set. Adds the grab box to the drawing's object and returns a
    // new child "Tip" at the tip with its trigger circle. Without a readable tip the tip sits at
    // the drawing's pivot; without a sprite the grab box is only the margin. Null only for a null
    // renderer.
    static engine::GameObject* Rig(engine::SpriteRenderer* art, std::string_view spriteName);
};

}  // namespace game
