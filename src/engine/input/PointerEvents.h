#pragma once
// Pointer events and the handler interfaces that components implement to receive them.
#include "engine/util/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 screenPosition;              // pixels, origin at the bottom left of the game view
    Vector2 pressScreenPosition;         // where the pointer went down
    Vector3 worldPosition;               // on the plane z = 0, through the main camera
    Vector2 delta;                       // screen movement since the last event
    GameObject* pointerPress = nullptr;  // object that received pointer down
    GameObject* pointerDrag = nullptr;   // object that received begin-drag
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// A source of pointer targets ahead of world colliders: UI canvases register one each.
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    // Higher goes first.
    virtual int sortOrder() const = 0;
    // The input switch of the canvas.
    virtual bool raycastEnabled() const = 0;
    // The topmost object under the screen point that should receive pointer events, if any.
    virtual GameObject* Raycast(Vector2 screenPosition) const = 0;
};

}  // namespace engine
