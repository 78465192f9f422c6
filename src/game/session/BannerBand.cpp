#include "BannerBand.h"

#include <algorithm>

#include "engine/camera/Camera.h"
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
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // A screen taller than the play has room below it already; only the rest moves the view.
    float size = _GamePlayCamera->orthographicSize;
    float height = camera->ViewHeight(size);
    float below = (height - 2 * size) / 2;
    float band = std::max(0.0f, ads->GetBannerHeight() * height + kGap - below);
    _GamePlayCamera->transform()->SetPosition(_framedAt - engine::Vector3(0, band, 0));
}

void BannerBand::Validate() const {
    Require(_GamePlayCamera, "_GamePlayCamera");
}

}  // namespace game
