#pragma once
// Turns the one pointer into handler calls (the interfaces of PointerEvents.h).
//
// A press ray-casts the registered UI raycasters first (highest sortOrder first, a tie to the one
// added last; those with raycastEnabled() false are skipped), then the world colliders under the
// pointer: the topmost by the SortingKey of their object, a tie to the object created last. The
// hit object, or its nearest parent with an enabled component implementing the interface,
// receives (every such component on that object does):
//   pointer down   on press;
//   pointer up     on release, found from what the press hit;
//   click          after the up, when the release hits the same click handler and no drag began;
//   begin-drag     once the pointer is more than dragThreshold pixels from where it went down,
//                  on the nearest object with a begin-drag, drag or end-drag handler; a drag
//                  follows at once;
//   drag           on each later movement;
//   end-drag       on release, after the up.
// Only the object that began the drag gets drag and end-drag. A release at a new position counts
// as a movement first. Only enabled components on active objects receive anything.
//
// World positions are on the plane z = 0, through Camera::main(); with no camera, world units
// are screen pixels (identity).
#include "PointerEvents.h"

namespace engine {

class EventSystem {
public:
    static void AddRaycaster(PointerRaycaster* raycaster);
    static void RemoveRaycaster(PointerRaycaster* raycaster);

    static constexpr float kDefaultDragThreshold = 10;
    // Pixels; an engine reset restores the default.
    static inline float dragThreshold = kDefaultDragThreshold;
    // While false a press reaches nothing; a gesture begun before still ends, so nothing stays
    // held. An engine reset sets it again.
    static inline bool enabled = true;

    // What a press at the screen point would hit, UI first; null for nothing.
    static GameObject* Raycast(Vector2 screen);
    // The pointer's current position is over an object of a UI raycaster.
    static bool IsPointerOverUI();
    // The object dragged by the pointer, if a drag is under way.
    static GameObject* draggedObject();

    // Between screen pixels and the plane z = 0 (see above).
    static Vector3 ScreenToWorld(Vector2 screen);
    static Vector2 WorldToScreen(Vector3 world);

    // Input calls these as it works through its queue; backends queue through Input instead.
    static void PointerDown(Vector2 screen);
    static void PointerMove(Vector2 screen);
    static void PointerUp(Vector2 screen);

private:
    friend class Engine;
    // Forgets the raycasters and the gesture and restores the drag threshold (an engine reset).
    static void Reset();
};

}  // namespace engine
