/*
 * Shared base behaviour for drawn elements: hit testing by rectangle, blending colour with tint
 * and group alpha, and turning local rectangles into screen placements.
 */
#include "Graphic.h"

namespace engine {

bool Graphic::Raycast(Vector2 screenPoint) const {
    auto* rect = rectTransform();
    return rect && rect->Contains(screenPoint);
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
            color_.a * tint_.a * groupAlpha};
}

Placement Graphic::PlacementOf(const Rect& local) const {
    const Transform* t = transform();
    Vector3 origin = t->position();
    Vector3 scale = t->lossyScale();
    Placement p;
    p.rect = {origin.x + local.x * scale.x, origin.y + local.y * scale.y, local.width * scale.x,
              local.height * scale.y};
    // The transform's origin as a fraction of this part: x = -25 with width 100 gives 0.25. An
    // empty side takes 0.5, avoiding a division by zero.
    p.pivot = {local.width != 0 ? -local.x / local.width : 0.5f,
               local.height != 0 ? -local.y / local.height : 0.5f};
    p.rotation = t->rotation();
    return p;
}

void Graphic::SetLayoutDirty() {
    if (!gameObject()) return;
    if (auto* rect = rectTransform()) rect->MarkLayoutDirty();
}

}  // namespace engine
