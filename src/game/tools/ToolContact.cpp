#include "ToolContact.h"

#include "engine/util/Log.h"

namespace game {

ToolContact* ToolContact::Of(engine::GameObject* tip, const char* tool) {
    if (!tip) {
        engine::Log::Warning("{0}: no tip set, so it touches nothing", tool);
        return nullptr;
    }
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
