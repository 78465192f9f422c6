#pragma once
// Points named in a drawing, so layout follows the art instead of copies of its numbers. An SVG
// names them in comments, in pixels from its top-left corner, one or several to a comment:
//
//   <!-- tip: 50,100 -->
//   <!-- slot centres: slot0: 20,40 slot1: 60,40 -->
//
// In the local space of an object that draws the sprite, a point of its pixels is
//   ((x - pivotX * width) / pixelsPerUnit, (height - y - pivotY * height) / pixelsPerUnit)
// so with the default pivot (0.5, 0.5) and 100 pixels a unit, a 200 x 400 drawing's point
// (50, 100) is at (-0.5, 1). The object's own scale applies on top.
#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/util/Math.h"

namespace engine {

class ArtAnchors {
public:
    // The pixels of the point `anchor` of the drawing `spriteName` ("sprites/game/tray"); none,
    // with a warning, when the file is missing or names no such point.
    static std::optional<Vector2> Read(std::string_view spriteName, std::string_view anchor);
    // A point of the sprite's pixels in the local space of an object drawing it.
    static Vector3 LocalPoint(const Sprite& sprite, Vector2 pixels);
    // Read and placed on the sprite drawn under that name; none, with the warning, without it.
    static std::optional<Vector3> Local(const Sprite& sprite, std::string_view anchor);
};

}  // namespace engine
