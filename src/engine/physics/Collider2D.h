#pragma once
// A 2D shape on an object, placed by its transform (position, rotation, lossy scale). While it is
// enabled on an active object it takes part in the trigger pass and in Physics2D::OverlapPoint.
#include "Shape2D.h"
#include "engine/core/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    // Pairs where at least one collider is a trigger report contacts.
    bool isTrigger = false;
    Vector2 offset;  // in the object's local space

    virtual Shape2D worldShape() const = 0;
    bool OverlapPoint(Vector2 world) const { return worldShape().Contains(world); }

    void OnEnable() override;
    // Ends this collider's contacts at once (see Physics2D).
    void OnDisable() override;

protected:
    Vector2 worldCenter() const;
};

}  // namespace engine
