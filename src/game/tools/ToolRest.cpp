/*
 * Keeps a tray slot's picture and collider on exactly while the tool's object is inactive.
 * LateUpdate sets this state each frame, and OnPointerDown reads it back from the picture's
 * enabled flag.
 */
#include "ToolRest.h"

#include "StageTool.h"
#include "engine/tween/Tweens.h"
#include "game/session/Dentist.h"

namespace game {

void ToolRest::LateUpdate() {
    if (!_Tool || !_Picture) return;
    const bool waiting = !_Tool->activeInHierarchy();
    _Picture->SetEnabled(waiting);
    if (_Collider) _Collider->SetEnabled(waiting);
}

void ToolRest::OnPointerDown(engine::PointerEventData&) {
    if (!_Picture || !_Picture->enabled()) return;
    ++notYets_;
    engine::Transform* picture = _Picture->transform();
    // A press during a running wiggle still counts and plays the clip, but does not stack a second
    // shake on the same rotation.
    if (!wiggle_.IsPlaying())
        wiggle_ =
            engine::Tweens::ShakeRotation(picture, kWiggleSeconds, {0, 0, kWiggleDegrees}, 10, 0);
    StageTool::PlayClip(_NotYetClip);
    if (Dentist* dentist = Dentist::Instance()) {
        std::vector<StageTool*> due = dentist->CurrentTools();
        if (!due.empty()) due.front()->Bounce(1);
    }
}

void ToolRest::Validate() const {
    Require(_Tool, "_Tool");
    Require(_Picture, "_Picture");
    Require(_Collider, "_Collider");
    Require(_NotYetClip, "_NotYetClip");
}

}  // namespace game
