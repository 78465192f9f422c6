#pragma once
// A circle; the larger of the x and y scales scales its radius.
#include "Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Shape2D worldShape() const override;
};

}  // namespace engine
