#pragma once
// A stage tool's picture standing in its tray slot while the tool itself is away, so the tray
// shows the tools still waiting and the one in use leaves its slot empty. A waiting tool that is
// pressed or dragged says "not yet": it wiggles in its slot with a soft sound, and the tool whose
// turn it is bounces once.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

class ToolRest : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float kWiggleSeconds = 0.4f;
    static constexpr float kWiggleDegrees = 15;

    // Scene data: the tool, its picture in the slot, what a finger finds the picture by, and the
    // "not yet" sound.
    engine::Ref<engine::GameObject> _Tool;
    engine::Ref<engine::SpriteRenderer> _Picture;
    engine::Ref<engine::Collider2D> _Collider;
    std::shared_ptr<engine::AudioClip> _NotYetClip;
    void Validate() const override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void LateUpdate() override;

    int notYets() const { return notYets_; }

private:
    engine::Tween wiggle_;
    int notYets_ = 0;
};

}  // namespace game
