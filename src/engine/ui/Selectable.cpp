/*
 * Keeps the pressed and interactable state of a control and turns it into a tint and a scale. The
 * handlers here only change that state and then call ApplyLook, which works out the whole look
 * afresh, so it can also run each frame.
 */
#include "Selectable.h"

#include "CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Dropped here so that switching the control back on does not bring back an old press.
    if (!on) pressed_ = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // Starts at the control's own object, so a group there counts too.
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->isActiveAndEnabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    bool usable = IsInteractable();
    if (Graphic* g = targetGraphic.get())
        g->SetTint(!usable ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
    Transform* t = transform();
    bool shrink = pressed_ && usable && pressedScale != 1;
    // Acts only when the shrink starts or ends; repeated each frame, 1 would go to 0.95, then
    // 0.9025.
    if (shrink && !shrunk_) {
        restScale_ = t->localScale();
        t->SetLocalScale({restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
    } else if (!shrink && shrunk_) {
        // A tween that took over the scale meanwhile keeps it.
        Vector3 pressedSize{restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z};
        if (t->localScale() == pressedSize) t->SetLocalScale(restScale_);
    }
    shrunk_ = shrink;
}

}  // namespace engine
