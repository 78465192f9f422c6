/*
 * Attaches at most one contact per tip through Of and passes physics callbacks on as events, with
 * onEnter raised before the first onStay.
 */
#include "ToolContact.h"

namespace game {

ToolContact* ToolContact::Of(engine::GameObject* tip) {
    if (!tip) return nullptr;
    if (auto* contact = tip->GetComponent<ToolContact>()) return contact;
    return tip->AddComponent<ToolContact>();
}

void ToolContact::OnTriggerEnter2D(engine::Collider2D* other) {
    onEnter(other);
    onStay(other);
}

void ToolContact::OnTriggerStay2D(engine::Collider2D* other) {
    onStay(other);
}

}  // namespace game
