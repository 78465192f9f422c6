#include "BannerBand.h"

#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"

namespace game {

namespace {
// Between the band and the lowest thing the child touches, in world units.
constexpr float kGap = 0.15f;
}  // namespace

void BannerBand::Awake() {
    if (_GamePlayCamera) _framedAt = _GamePlayCamera->transform()->position();
}

void BannerBand::LateUpdate() {
    if (!_GamePlayCamera) return;
    auto* ads = Quillomar::AdsManager::Instance();
    if (!ads || !ads->banner().isUsingFormat()) return;
    float band = ads->GetBannerHeight() * 2 * _GamePlayCamera->orthographicSize + kGap;
    _GamePlayCamera->transform()->SetPosition(_framedAt - engine::Vector3(0, band, 0));
}

void BannerBand::Validate() const {
    Require(_GamePlayCamera, "_GamePlayCamera");
}

}  // namespace game
