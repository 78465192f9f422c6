#pragma once
// The contact area at a tool's working tip. The tip's own object carries a trigger collider; its
// contacts reach the tool through these events, so the tool's larger grab collider (on the tool's
// object) never counts as touching a tooth. A tool works once per physics step of contact, the
// first step included: onEnter and then onStay in the step a contact begins, onStay alone in
// every later step while it lasts.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

class ToolContact : public engine::Component {
public:
    engine::Event<engine::Collider2D*> onEnter;
    engine::Event<engine::Collider2D*> onStay;

    // The tip's contact, added when the tip has none yet; null when the scene gave the tool no
    // tip (which the tool's Validate reports).
    static ToolContact* Of(engine::GameObject* tip);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace game
