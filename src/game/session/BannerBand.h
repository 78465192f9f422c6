#pragma once
// Keeps the bottom band where the ad banner sits clear of the game: the play camera looks lower
// by the tallest banner the ads may show, so the tray, the tools and the teeth sit above it and
// a child's touch never lands on the ad. Reserved whenever the ads serve banners, so the view
// does not jump when one appears.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"

namespace game {

class BannerBand : public engine::Component {
public:
    // Scene data: the camera that frames the play.
    engine::Ref<engine::VirtualCamera> _GamePlayCamera;
    void Validate() const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 _framedAt{};
};

}  // namespace game
