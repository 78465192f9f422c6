#pragma once
// A rectangle, turned with the object's rotation.
#include "Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Shape2D worldShape() const override;
};

}  // namespace engine
