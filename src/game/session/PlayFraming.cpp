#include "PlayFraming.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"

namespace game {

void PlayFraming::Awake() {
    if (_GamePlayCamera) _playSize = _GamePlayCamera->orthographicSize;
}

void PlayFraming::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!_GamePlayCamera || !camera) return;
    auto* ads = Quillomar::AdsManager::Instance();
    const bool banners = ads && ads->banner().isUsingFormat();
    // The band's share of the view and the gap above it.
    const float share = banners ? std::clamp(ads->GetBannerHeight(), 0.0f, 0.5f) : 0;
    const float gap = banners ? kGap : 0;
    // View height per unit of size on this screen's shape.
    const float perSize = camera->ViewHeight(1);
    const float needed = (_Top - _Bottom + gap) / (1 - share);
    const float size = std::max(_playSize, needed / perSize);
    const float height = perSize * size;
    // What must show sits in the middle of the room above the band.
    const float centre = (_Top + _Bottom) / 2 - (share * height + gap) / 2;
    _GamePlayCamera->orthographicSize = size;
    engine::Vector3 at = _GamePlayCamera->transform()->position();
    _GamePlayCamera->transform()->SetPosition({at.x, centre, at.z});
}

void PlayFraming::Validate() const {
    Require(_GamePlayCamera, "_GamePlayCamera");
}

}  // namespace game
