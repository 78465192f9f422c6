/*
 * Follows one pointer from press to release and passes it to handler components. PointerDown
 * ray-casts once and fixes the targets of the gesture; PointerMove and PointerUp then work from
 * what it stored, so the events of a drag stay with one object wherever the pointer goes. The
 * gesture, the raycasters and the scratch buffers live in one static State shared by the methods.
 * EventAt builds event data from the gesture, so its fields must be updated before the event is
 * built.
 */
#include "EventSystem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Input.h"
#include "SortingKey.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

struct Raycaster {
    PointerRaycaster* raycaster;
    uint64_t added;  // breaks ties: the one added last goes first
};

// One press of the pointer, from down to up.
struct Gesture {
    bool pressed = false;
    bool dragging = false;
    Vector2 pressScreen, lastScreen;
    Ref<GameObject> hit;  // what the press hit
    // Chosen at the press and kept until the release.
    Ref<GameObject> downTarget, clickTarget, dragTarget;
};

struct State {
    std::vector<Raycaster> raycasters;
    uint64_t added = 0;
    // Scratch buffers that keep their capacity.
    std::vector<Raycaster> order;
    std::vector<Collider2D*> hits;
    Gesture gesture;
};

State& S() {
    static State state;
    return state;
}

template <typename... I>
bool HasHandler(GameObject* go) {
    // One handler of the listed interfaces is enough, and a disabled component does not count.
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && (dynamic_cast<I*>(c.get()) || ...)) return true;
    return false;
}

// The hit object or its nearest parent with a handler of one of the interfaces.
template <typename... I>
GameObject* FindHandler(GameObject* hit) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (HasHandler<I...>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// To every receiving component of the object that implements I. Components added by a handler
// wait for the next event.
template <typename I>
void Send(const Ref<GameObject>& target, void (I::*handler)(PointerEventData&),
          PointerEventData& data) {
    GameObject* go = target.get();
    if (!go) return;
    auto& components = go->components();
    // n keeps out components added by a handler; the second bound stops the loop in time if a
    // handler shrinks the list.
    for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (auto* h = dynamic_cast<I*>(c); h && c->isActiveAndEnabled()) (h->*handler)(data);
    }
}

GameObject* RaycastUI(Vector2 screen) {
    State& s = S();
    // Sorted on a copy at each ray-cast, so a changed sortOrder counts at once and the
    // registration list keeps its order.
    s.order = s.raycasters;
    std::sort(s.order.begin(), s.order.end(), [](const Raycaster& a, const Raycaster& b) {
        int pa = a.raycaster->sortOrder(), pb = b.raycaster->sortOrder();
        return pa != pb ? pa > pb : a.added > b.added;
    });
    for (const Raycaster& r : s.order)
        if (r.raycaster->raycastEnabled())
            if (GameObject* go = r.raycaster->Raycast(screen)) return go;
    return nullptr;
}

struct StackPlace {
    int layer = 0, order = 0;
    uint64_t created = 0;
    // Layer decides before order and order before age: layer 1, order 0 lies above layer 0, order
    // 50.
    bool operator<(const StackPlace& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        return created < o.created;
    }
};

StackPlace PlaceOf(GameObject* go) {
    StackPlace p;
    p.created = go->instanceId();
    // An object without a SortingKey keeps layer 0 and order 0.
    if (auto* key = go->GetComponent<SortingKey>()) {
        p.layer = key->sortingLayerIndex();
        p.order = key->sortingOrder();
    }
    return p;
}

GameObject* RaycastWorld(Vector2 screen) {
    State& s = S();
    Physics2D::OverlapPoint(EventSystem::ScreenToWorld(screen).xy(), s.hits);
    GameObject* top = nullptr;
    StackPlace topPlace;
    for (Collider2D* c : s.hits) {
        StackPlace place = PlaceOf(c->gameObject());
        if (!top || topPlace < place) {
            top = c->gameObject();
            topPlace = place;
        }
    }
    return top;
}

PointerEventData EventAt(Vector2 screen, Vector2 delta) {
    const Gesture& g = S().gesture;
    PointerEventData e;
    e.screenPosition = screen;
    e.pressScreenPosition = g.pressScreen;
    e.worldPosition = EventSystem::ScreenToWorld(screen);
    e.delta = delta;
    e.pointerPress = g.downTarget.get();
    // Null until a drag has begun, even when the press found a drag target.
    e.pointerDrag = g.dragging ? g.dragTarget.get() : nullptr;
    e.dragging = g.dragging;
    return e;
}

}  // namespace

void EventSystem::Reset() {
    State& s = S();
    s.raycasters.clear();
    s.gesture = Gesture{};
    dragThreshold = kDefaultDragThreshold;
    enabled = true;
}

void EventSystem::AddRaycaster(PointerRaycaster* raycaster) {
    State& s = S();
    // Registering again moves the raycaster to the newest place instead of listing it twice.
    RemoveRaycaster(raycaster);
    if (raycaster) s.raycasters.push_back({raycaster, s.added++});
}

void EventSystem::RemoveRaycaster(PointerRaycaster* raycaster) {
    std::erase_if(S().raycasters, [&](const Raycaster& r) { return r.raycaster == raycaster; });
}

GameObject* EventSystem::Raycast(Vector2 screen) {
    if (GameObject* ui = RaycastUI(screen)) return ui;
    return RaycastWorld(screen);
}

bool EventSystem::IsPointerOverUI() {
    return RaycastUI(Input::mousePosition().xy()) != nullptr;
}

GameObject* EventSystem::draggedObject() {
    const Gesture& g = S().gesture;
    return g.dragging ? g.dragTarget.get() : nullptr;
}

Vector3 EventSystem::ScreenToWorld(Vector2 screen) {
    if (Camera* camera = Camera::main()) return camera->ScreenToWorldPoint(screen);
    return screen;
}

Vector2 EventSystem::WorldToScreen(Vector3 world) {
    if (Camera* camera = Camera::main()) return camera->WorldToScreenPoint(world).xy();
    return world.xy();
}

void EventSystem::PointerDown(Vector2 screen) {
    if (!enabled) return;
    Gesture& g = S().gesture;
    g = Gesture{};
    g.pressed = true;
    g.pressScreen = g.lastScreen = screen;
    GameObject* hit = Raycast(screen);
    g.hit = hit;
    // The three targets are found before the first handler runs, as it may change the hierarchy.
    g.downTarget = FindHandler<IPointerDownHandler>(hit);
    g.clickTarget = FindHandler<IPointerClickHandler>(hit);
    g.dragTarget = FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
    PointerEventData e = EventAt(screen, {});
    Send(g.downTarget, &IPointerDownHandler::OnPointerDown, e);
}

void EventSystem::PointerMove(Vector2 screen) {
    Gesture& g = S().gesture;
    if (!g.pressed || screen == g.lastScreen) return;
    Vector2 delta = screen - g.lastScreen;
    // Updated even below the threshold, so the first drag's delta covers just the latest movement.
    g.lastScreen = screen;
    if (!g.dragging) {
        // Measured from the press point: with a threshold of 10, two moves of 6 in one direction
        // give 6, then 12, and the second begins the drag.
        if (!g.dragTarget || Vector2::Distance(screen, g.pressScreen) <= dragThreshold) return;
        // Set before EventAt, so the begin event already names the dragged object.
        g.dragging = true;
        PointerEventData begin = EventAt(screen, delta);
        Send(g.dragTarget, &IBeginDragHandler::OnBeginDrag, begin);
    }
    PointerEventData e = EventAt(screen, delta);
    Send(g.dragTarget, &IDragHandler::OnDrag, e);
}

void EventSystem::PointerUp(Vector2 screen) {
    PointerMove(screen);
    Gesture& g = S().gesture;
    if (!g.pressed) return;
    // Cleared before the handlers run, while the rest of the gesture stays for the events below.
    g.pressed = false;
    PointerEventData e = EventAt(screen, {});
    // Looked up now, so a handler enabled since the press counts.
    Send(Ref<GameObject>(FindHandler<IPointerUpHandler>(g.hit.get())),
         &IPointerUpHandler::OnPointerUp, e);
    // Ray-casts again after the up handlers. Comparing handlers, not hits, lets a release over
    // another child of the same click target still count as a click.
    if (!g.dragging && g.clickTarget &&
        FindHandler<IPointerClickHandler>(Raycast(screen)) == g.clickTarget.get())
        Send(g.clickTarget, &IPointerClickHandler::OnPointerClick, e);
    if (g.dragging) Send(g.dragTarget, &IEndDragHandler::OnEndDrag, e);
    // Comes last, since end-drag still reads the drag target.
    g = Gesture{};
}

}  // namespace engine
