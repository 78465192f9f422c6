#pragma once
// The rectangle of a UI object, placed in its parent's rectangle by anchors (fractions of the
// parent's rectangle), the pivot's offset from the anchors and a size beyond the anchors' span.
//
// It rides on the object's Transform: the Transform's local position is the pivot's position in
// the parent's rectangle space, kept in line with the anchors, so Transform positions of UI
// objects are screen pixels and scale or rotation tweens turn a rectangle about its pivot.
#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/util/Math.h"

namespace engine {

// A vector's x (axis 0) or y (axis 1).
constexpr float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
constexpr float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

class RectTransform : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };

    // The object's rectangle, added when it has none.
    static RectTransform* Of(GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Sets the size along an axis (0 = x, 1 = y) whatever the anchors' span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` pixels inside it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();

    // In the rectangle's own space: the pivot is the origin.
    Rect rect() const;
    // In screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Screen bounds of the corners.
    Rect ScreenRect() const;
    bool Contains(Vector2 screenPoint) const;

    // The parent's rectangle, if the parent has one.
    RectTransform* parentRect() const;
    // Calls fn(RectTransform*) for each child whose object is active and has a rectangle.
    template <typename F>
    void ForEachActiveChild(F&& fn) const {
        for (Transform* child : transform()->children()) {
            GameObject* go = child->gameObject();
            if (!go->activeSelf()) continue;
            if (auto* rt = go->GetComponent<RectTransform>()) fn(rt);
        }
    }

    // Layout bookkeeping. A change of size, anchors or pivot (or of whatever a layout reads on
    // this object) flags the rectangle; the canvas re-runs its layout when it finds a flag.
    void MarkLayoutDirty() { layoutDirty_ = true; }
    bool TakeLayoutDirty();
    // Moves the Transform so the pivot keeps its anchored position in the parent's rectangle.
    void FollowParent(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;

private:
    Rect ParentRectOrEmpty() const;
    // The parents' Transforms, from the top, follow their anchors before this one is read.
    void SyncWithParents() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The anchors' reference point the Transform's position was last placed against.
    mutable Vector2 anchorReference_{};
    bool layoutDirty_ = true;
};

}  // namespace engine
