/*
 * Derives rectangles from anchors, pivot and size delta by walking up the parents, and keeps the
 * Transform's local position in step with them. Sizes are computed on each call, while the
 * position lives in the Transform, relative to anchorReference_. The anchor, pivot and size
 * setters store the value and flag the layout; the position catches up when FollowParent runs,
 * which the corner and hit queries trigger down the chain of parents before they read anything.
 */
#include "RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform* RectTransform::Of(GameObject* go) {
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // An unchanged value raises no flag, so a layout that sets the same anchors on each run does
    // not ask for another run.
    if (v == anchorMin_) return;
    anchorMin_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkLayoutDirty();
}

Vector2 RectTransform::anchoredPosition() const {
    // FollowParent shifts both terms by the same amount, so this offset survives a change of
    // anchors or of the parent's size.
    return transform()->localPosition().xy() - anchorReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({anchorReference_.x + p.x, anchorReference_.y + p.y, local.z});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parent = ParentRectOrEmpty().size();
    Vector2 delta = sizeDelta_;
    // Solves size = parent * anchor span + delta for delta: in a parent 400 wide with anchors at
    // 0.25 and 0.75, a size of 300 needs 300 - 400 * 0.5 = 100.
    Along(delta, axis) =
        size - Along(parent, axis) * (Along(anchorMax_, axis) - Along(anchorMin_, axis));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    // With both anchors on the edge the span is 0, so the delta set next is the size itself.
    Along(min, axis) = Along(max, axis) = fromEnd ? 1.0f : 0.0f;
    Along(delta, axis) = size;
    SetAnchors(min, max);
    SetSizeDelta(delta);
    Vector2 pos = anchoredPosition();
    Vector2 pivot = pivot_;
    // The position is that of the pivot: inset 10, size 100 and pivot 0.5 give 10 + 50 = 60 from
    // the left or bottom edge, and -10 - 50 = -60 from the right or top.
    Along(pos, axis) =
        fromEnd ? -inset - size * (1 - Along(pivot, axis)) : inset + size * Along(pivot, axis);
    SetAnchoredPosition(pos);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

Rect RectTransform::RectIn(const Rect& parent) const {
    Vector2 size = Mul(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    return RectIn(ParentRectOrEmpty());
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrEmpty() const {
    RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors add nothing and the size is just sizeDelta_.
    return parent ? parent->rect() : Rect{};
}

void RectTransform::FollowParent(const Rect& parent) const {
    Vector2 lo = parent.At(anchorMin_), hi = parent.At(anchorMax_);
    // The reference lies between the two anchor points at the pivot's fraction: points at x 0 and
    // 400 with pivot 0.25 give 100.
    Vector2 reference = lo + Mul(hi - lo, pivot_);
    if (reference == anchorReference_) return;
    Vector3 local = transform()->localPosition();
    Vector2 shift = reference - anchorReference_;
    transform()->SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    anchorReference_ = reference;
}

void RectTransform::SyncWithParents() const {
    if (RectTransform* parent = parentRect()) {
        parent->SyncWithParents();
        FollowParent(parent->rect());
    }
}

bool RectTransform::TakeLayoutDirty() {
    bool dirty = layoutDirty_;
    layoutDirty_ = false;
    return dirty;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    SyncWithParents();
    Rect r = rect();
    const Transform* t = transform();
    corners[0] = t->TransformPoint({r.x, r.y});
    corners[1] = t->TransformPoint({r.x, r.yMax()});
    corners[2] = t->TransformPoint({r.xMax(), r.yMax()});
    corners[3] = t->TransformPoint({r.xMax(), r.y});
}

Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Rotation or a negative scale can make any corner the outermost one, so all four are
    // compared.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::Contains(Vector2 screenPoint) const {
    SyncWithParents();
    // A rectangle scaled to nothing (a pop-in tween at its start) covers no point.
    Vector3 scale = transform()->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector3 local = transform()->InverseTransformPoint(screenPoint);
    Rect r = rect();
    // Points on the edges count as inside, on all four sides.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace engine
