/*
 * Answers a new press with a sound and, on a tooth, a candy or the face, with a movement. Update
 * turns the press into the object hit and a world point, and Answer sorts these from the most
 * specific case to the least: tool, candy or tooth, other objects, face, empty air. All wiggles
 * share one tween and one saved rotation, so an unfinished one is undone before the next target is
 * stored.
 */
#include "TouchAnswer.h"

#include "Paciente.h"
#include "PatientMood.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"
#include "game/mouth/Gominola.h"
#include "game/tools/StageTool.h"

namespace game {

namespace {
Diente* ToothAt(Boca& boca, engine::Vector3 at) {
    // Inactive teeth and those without a trigger are passed over; where two triggers overlap, the
    // earlier tooth in the list wins.
    for (const engine::Ref<Diente>& tooth : boca.Dientes())
        if (tooth && tooth->gameObject()->activeInHierarchy() && tooth->_Trigger &&
            tooth->_Trigger->OverlapPoint(at.xy()))
            return tooth.get();
    return nullptr;
}
}  // namespace

void TouchAnswer::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !engine::EventSystem::enabled) return;
    engine::Vector2 screen = engine::Input::mousePosition().xy();
    Answer(engine::EventSystem::Raycast(screen), engine::EventSystem::ScreenToWorld(screen));
}

void TouchAnswer::Answer(engine::GameObject* hit, engine::Vector3 at) {
    if (hit) {
        if (hit->GetComponentInParent<StageTool>()) return;  // it, or what it carries
        engine::GameObject* small = nullptr;
        if (auto* candy = hit->GetComponentInParent<Gominola>()) small = candy->gameObject();
        // The mouth's area lies over its teeth.
        if (auto* boca = hit->GetComponentInParent<Boca>(); boca && !small)
            if (Diente* tooth = ToothAt(*boca, at)) small = tooth->gameObject();
        if (small) {
            Wiggle(small);
            StageTool::PlayClip(_ToothClip);
            return;
        }
        // Anything else that takes a press but the mouth answers for itself.
        if (!hit->GetComponentInParent<Boca>()) return;
    }
    // A hit that gets this far is the mouth with no candy or tooth found, and it counts as the
    // face even outside the ellipse.
    if (hit || OnFace(at)) {
        if (_Mood) _Mood->Poke();
        StageTool::PlayClip(_FaceClip);
    } else {
        StageTool::PlayClip(_AirClip);
    }
}

void TouchAnswer::Wiggle(engine::GameObject* target) {
    // One wiggle at a time, each from where the last began, so taps never leave a tilt.
    if (wiggle_.IsPlaying() && wiggled_) {
        wiggle_.Kill();
        // This must come before the rotation is read below: on a second tap of the same object,
        // its momentary tilt would otherwise be saved as its rest.
        wiggled_->transform()->SetRotation(wiggledRotation_);
    }
    wiggled_ = target;
    wiggledRotation_ = target->transform()->rotation();
    wiggle_ = engine::Tweens::ShakeRotation(target->transform(), kWiggleSeconds,
                                            {0, 0, kWiggleDegrees}, 12, 0);
}

bool TouchAnswer::OnFace(engine::Vector3 at) const {
    if (!_Face || !_Face->gameObject()->activeInHierarchy()) return false;
    engine::Rect face = _Face->bounds();
    engine::Vector2 centre = face.center();
    // Dividing by the half sizes turns the ellipse into a unit circle. In a frame 4 wide and 2
    // high, a point 1 right and 0.5 up gives 0.25 + 0.25 = 0.5, on the face; the corner gives 1 +
    // 1 = 2, off it.
    float dx = (at.x - centre.x) / (face.width / 2);
    float dy = (at.y - centre.y) / (face.height / 2);
    return dx * dx + dy * dy <= 1;
}

void TouchAnswer::Validate() const {
    Require(_Face, "_Face");
    Require(_Mood, "_Mood");
    Require(_ToothClip, "_ToothClip");
    Require(_FaceClip, "_FaceClip");
    Require(_AirClip, "_AirClip");
}

}  // namespace game
