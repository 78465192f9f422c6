#pragma once
// Trigger contacts and point queries over the enabled colliders on active objects.
//
// After each fixed step's FixedUpdate the trigger pass looks at every pair of those colliders
// that sit on different objects, at least one of them a trigger. On every enabled component of
// both objects (with `other` the collider of the other object) it calls
//   OnTriggerEnter2D in the step an overlap begins,
//   OnTriggerStay2D in each later step while it lasts,
//   OnTriggerExit2D in the step it ends.
// A collider that stops taking part (disabled, its object deactivated or destroyed) ends its
// contacts at once, from its OnDisable, with OnTriggerExit2D to the components that can still
// receive: the other object's, and its own object's when only the collider was disabled.
// Calls follow the order in which the colliders were enabled.
#include <cstddef>
#include <vector>

#include "engine/util/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    // The colliders containing the world point, in the order they were enabled.
    static std::vector<Collider2D*> OverlapPoint(Vector2 point);
    // The same into a buffer the caller keeps (cleared first).
    static void OverlapPoint(Vector2 point, std::vector<Collider2D*>& out);

    // The engine runs it after each fixed step's FixedUpdate.
    static void RunTriggerPass();
    // Overlaps under way.
    static size_t contactCount();

private:
    friend class Collider2D;
    friend class Engine;
    static void Add(Collider2D* collider);
    static void Remove(Collider2D* collider);
    // Forgets every collider and contact without calling anyone (an engine reset).
    static void Reset();
};

}  // namespace engine
