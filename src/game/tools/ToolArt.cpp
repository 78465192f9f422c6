#include "ToolArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/util/Log.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {
// World lengths in the local space of an object of that scale.
float PerScale(float scale) {
    return scale != 0 ? 1 / std::fabs(scale) : 1;
}
}  // namespace

std::optional<Vector2> ToolArt::ReadTip(std::string_view spriteName) {
    std::optional<std::string> svg = engine::Resources::LoadText(spriteName, {".svg"});
    if (!svg) return std::nullopt;
    constexpr std::string_view kMark = "<!-- tip:";
    size_t at = svg->find(kMark);
    float x = 0, y = 0;
    if (at == std::string::npos ||
        std::sscanf(svg->c_str() + at + kMark.size(), " %f , %f", &x, &y) != 2) {
        engine::Log::Warning("ToolArt: {0} has no tip comment; its tip is its pivot", spriteName);
        return std::nullopt;
    }
    return Vector2{x, y};
}

Vector3 ToolArt::TipOffset(const engine::Sprite& art, Vector2 tipPixels) {
    Vector2 size = art.pixelSize(), pivot = art.pivot();
    return Vector3{tipPixels.x - pivot.x * size.x, size.y - tipPixels.y - pivot.y * size.y} /
           art.pixelsPerUnit();
}

engine::GameObject* ToolArt::Rig(engine::SpriteRenderer* art, std::string_view spriteName) {
    if (!art) return nullptr;
    engine::GameObject* tool = art->gameObject();
    Vector3 scale = tool->transform()->lossyScale();
    auto* grab = tool->AddComponent<engine::BoxCollider2D>();
    Vector2 drawn = art->sprite() ? art->sprite()->size() : Vector2{};
    grab->size = {drawn.x + 2 * kGrabMargin * PerScale(scale.x),
                  drawn.y + 2 * kGrabMargin * PerScale(scale.y)};
    if (art->sprite()) {
        Vector2 pivotOffset = (Vector2{0.5f, 0.5f} - art->sprite()->pivot());
        grab->offset = {pivotOffset.x * drawn.x, pivotOffset.y * drawn.y};
    }

    engine::GameObject* tip = engine::GameObject::Create("Tip", tool->transform());
    std::optional<Vector2> tipPixels = ReadTip(spriteName);
    if (tipPixels && art->sprite())
        tip->transform()->SetLocalPosition(TipOffset(*art->sprite(), *tipPixels));
    auto* contact = tip->AddComponent<engine::CircleCollider2D>();
    contact->isTrigger = true;
    contact->radius = kTipRadius * std::min(PerScale(scale.x), PerScale(scale.y));
    return tip;
}

}  // namespace game
