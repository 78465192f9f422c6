/*
 * Keeps objects in a tree and converts positions, angles and scales between local and world space
 * by recursing through the parents. Nothing in world space is stored, so a change to a parent
 * shows in its descendants on the next read. A child is listed in its parent's children_, a root
 * in its scene's list reached through World, and the sibling code picks one of the two by parent_.
 */
#include "Transform.h"

#include <algorithm>

#include "GameObject.h"
#include "World.h"

namespace engine {

namespace {
// Dividing by a zero scale gives 0 on that axis instead of infinity or NaN.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    auto d = [](float x, float y) { return y == 0 ? 0 : x / y; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

void Transform::Detach() {
    auto& siblings = parent_ ? parent_->children_ : World::Get().RootsOf(owner_->scene());
    std::erase(siblings, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read through the old parent, so this must come before Detach.
    Vector3 pos = position(), euler = eulerAngles(), scale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    Detach();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        // parent_ is already set, so this only relabels the subtree's scene and leaves the root
        // lists alone.
        World::Get().MoveToScene(owner_, parent->owner_->scene());
    } else {
        World::Get().RootsOf(owner_->scene()).push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetEulerAngles(euler);
        // World scale 2 under a parent of scale 4 becomes local 0.5.
        localScale_ = parent ? SafeDivide(scale, parent->lossyScale()) : scale;
    }
    if (wasActive != owner_->activeInHierarchy()) World::Get().RefreshActivation(owner_);
}

int Transform::GetSiblingIndex() const {
    auto& siblings = parent_ ? parent_->children_ : World::Get().RootsOf(owner_->scene());
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : World::Get().RootsOf(owner_->scene());
    std::erase(siblings, this);
    // The size is taken after the erase, so an oversized index such as 1 << 30 appends.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view name) const {
    for (auto* c : children_)
        if (c->owner_->name() == name) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (auto* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    auto* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition_ + RotateZ(Vector3::Scale(local, localScale_), localEuler_.z);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost parent first: with position 1, scale 2 and no
// rotation, 7 becomes (7 - 1) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDivide(RotateZ(p - localPosition_, -localEuler_.z), localScale_);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return eulerAngles().z;
}
void Transform::SetRotation(float degrees) {
    Vector3 e = eulerAngles();
    e.z = degrees;
    SetEulerAngles(e);
}

Vector3 Transform::eulerAngles() const {
    return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
    localEuler_ = parent_ ? world - parent_->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
