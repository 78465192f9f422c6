/*
 * Scales the size by the absolute lossy scale, so mirroring an object never flips its half sizes'
 * sign.
 */
#include "BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Shape2D BoxCollider2D::worldShape() const {
    Vector3 scale = transform()->lossyScale();
    Vector2 half{size.x * std::fabs(scale.x) / 2, size.y * std::fabs(scale.y) / 2};
    return Shape2D::Box(worldCenter(), half, transform()->rotation());
}

}  // namespace engine
