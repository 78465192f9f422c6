#pragma once
// Every tool answers the finger: a soft blip when it is picked up, and a softer one when it is
// let go and goes back to its place, so a release away from any tooth is never silent.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"

namespace game {

class ToolSounds : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
public:
    // Scene data.
    std::shared_ptr<engine::AudioClip> _GrabClip;
    std::shared_ptr<engine::AudioClip> _ReleaseClip;
    void Validate() const override;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};

}  // namespace game
