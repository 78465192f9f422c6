#pragma once
// Turns a tool's drawing into its touch areas, the same way for every scene:
//
//   auto* art = go->AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(name));
//   engine::GameObject* tip = ToolArt::Rig(art);
//
// The grab area is a box collider (not a trigger) on the tool's object, the drawing grown by
// kGrabMargin world units on every side, so a child's finger finds it easily. The tip is a child
// object at the working tip of the art with a trigger circle: the only part of the tool that
// touches teeth. The tip is the art's own anchor "tip" (engine::ArtAnchors).
//
// Sizes for a three-year-old's finger: the close view is 10 units high, so on a phone held
// sideways (1080 pixels at about 400 dpi) a unit is about 6.9 mm. The tip's circle is 1 unit
// across (about 7 mm, a small fingertip), so a tip that passes within 3.5 mm of a tooth treats it.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Math.h"

namespace game {

class ToolArt {
public:
    static constexpr float kGrabMargin = 0.4f;  // world units, about 2.8 mm
    static constexpr float kTipRadius = 0.5f;   // world units, about 3.5 mm
    static constexpr std::string_view kTip = "tip";

    // The pivot that puts the tip of the art `spriteName` at the drawing object's own position;
    // the centre, with a warning, when the art names no tip.
    static engine::Vector2 TipPivot(std::string_view spriteName);
    // Call it once the tool's scale is set. Adds the grab box to the drawing's object and returns a
    // new child "Tip" at the tip with its trigger circle. Without a readable tip the tip sits at
    // the drawing's pivot; without a sprite the grab box is only the margin. Null only for a null
    // renderer.
    static engine::GameObject* Rig(engine::SpriteRenderer* art);
};

}  // namespace game
