/*
 * Builds the world circle from absolute scales: radius 0.5 under scale (-3, 2) gives 1.5.
 */
#include "CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Shape2D CircleCollider2D::worldShape() const {
    Vector3 scale = transform()->lossyScale();
    return Shape2D::Circle(worldCenter(),
                           radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace engine
