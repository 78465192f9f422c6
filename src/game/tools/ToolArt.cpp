/*
 * Derives a tool's pivot, grab box and tip circle from its sprite and the art's tip anchor.
 * Collider sizes are local, so the world-unit margins and radius are divided by the object's scale
 * first.
 */
#include "ToolArt.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ArtAnchors.h"
#include "engine/render/Sprite.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
// World lengths in the local space of an object of that scale.
float PerScale(float scale) {
    // At scale 0.5 one world unit is 2 local ones. A mirrored axis counts by its size, and a zero
    // scale must not divide.
    return scale != 0 ? 1 / std::fabs(scale) : 1;
}
}  // namespace

Vector2 ToolArt::TipPivot(std::string_view spriteName) {
    constexpr Vector2 kCentre{0.5f, 0.5f};
    std::shared_ptr<engine::Sprite> art = engine::Sprite::Load(spriteName);
    std::optional<Vector2> tip = engine::ArtAnchors::Read(spriteName, kTip);
    if (!art || !tip) return kCentre;
    Vector2 size = art->pixelSize();
    // Y is flipped: a tip at (50, 100) in a 200 by 400 drawing gives (0.25, 0.75).
    return {tip->x / size.x, 1 - tip->y / size.y};
}

engine::GameObject* ToolArt::Rig(engine::SpriteRenderer* art) {
    if (!art) return nullptr;
    engine::GameObject* tool = art->gameObject();
    Vector3 scale = tool->transform()->lossyScale();
    auto* grab = tool->AddComponent<engine::BoxCollider2D>();
    const std::shared_ptr<engine::Sprite>& sprite = art->sprite();
    Vector2 drawn = sprite ? sprite->size() : Vector2{};
    // A drawing 2 wide at scale 0.5 gets 2 + 2 * 0.4 * 2 = 3.6, which is 1.8 world units.
    grab->size = {drawn.x + 2 * kGrabMargin * PerScale(scale.x),
                  drawn.y + 2 * kGrabMargin * PerScale(scale.y)};
    if (sprite) {
        // Centres the box on the drawing: a pivot at the bottom edge of a 4 high sprite lifts it
        // by 2.
        Vector2 pivotOffset = (Vector2{0.5f, 0.5f} - sprite->pivot());
        grab->offset = {pivotOffset.x * drawn.x, pivotOffset.y * drawn.y};
    }

    engine::GameObject* tip = engine::GameObject::Create("Tip", tool->transform());
    if (sprite)
        if (std::optional<Vector3> at = engine::ArtAnchors::Local(*sprite, kTip))
            tip->transform()->SetLocalPosition(*at);
    auto* contact = tip->AddComponent<engine::CircleCollider2D>();
    contact->isTrigger = true;
    contact->radius = kTipRadius * std::min(PerScale(scale.x), PerScale(scale.y));
    return tip;
}

}  // namespace game
