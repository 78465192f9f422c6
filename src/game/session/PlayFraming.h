#pragma once
// Frames the treatment: the play camera takes in everything from the patient's eyes down to the
// tray on every screen shape, above the bottom band where the ad banner sits, so the child sees
// the face react while working and a touch never lands on the ad. The band is reserved whenever
// the ads serve banners, so the view does not jump when one appears. A screen taller than the play
// keeps the play's own size; a wider one steps back only as far as the face needs.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"

namespace game {

class PlayFraming : public engine::Component {
public:
    // Between the band and the lowest thing the child touches, in world units.
    static constexpr float kGap = 0.15f;

    // Scene data: the camera that frames the play, and the world heights of the top of what
    // must show (the eyes) and of its bottom (the tray's foot).
    engine::Ref<engine::VirtualCamera> _GamePlayCamera;
    float _Top = 0;
    float _Bottom = 0;
    void Validate() const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float _playSize = 5;  // the camera's own size, the least it shows
};

}  // namespace game
