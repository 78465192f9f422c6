/*
 * Registers the collider with Physics2D while it is enabled, and takes its offset through the
 * transform.
 */
#include "Collider2D.h"

#include "Physics2D.h"
#include "engine/core/GameObject.h"

namespace engine {

void Collider2D::OnEnable() {
    Physics2D::Add(this);
}
void Collider2D::OnDisable() {
    Physics2D::Remove(this);
}

Vector2 Collider2D::worldCenter() const {
    return transform()->TransformPoint(offset).xy();
}

}  // namespace engine
