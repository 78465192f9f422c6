/*
 * Converts between world, viewport and screen coordinates for an orthographic view, and keeps the
 * enabled cameras in one function-local static list that OnEnable and OnDisable maintain. The
 * conversions all rest on viewSize(), which reads the current screen size on each call, so results
 * must not be kept across a resize.
 */
#include "Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    auto& cameras = Enabled();
    auto tagged = std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return c->isMain; });
    if (tagged != cameras.end()) return *tagged;
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

float Camera::aspect() {
    return Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 1.0f;
}

float Camera::ViewHeight(float size) const {
    // A ratio above 1 means the screen is narrower than the play area, so the height grows until
    // the play width fits. With size 5 and 16:9 play, a square screen gives 10 * 1.78 = 17.8
    // units; a 2:1 screen stays at 10.
    return 2 * size * std::max(1.0f, playAspect / aspect());
}

Vector2 Camera::viewSize() const {
    float height = ViewHeight(orthographicSize);
    return {height * aspect(), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 d = world - transform()->position();
    Vector2 size = viewSize();
    return {d.x / size.x + 0.5f, d.y / size.y + 0.5f, d.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 c = transform()->position();
    Vector2 size = viewSize();
    return {c.x + (viewport.x - 0.5f) * size.x, c.y + (viewport.y - 0.5f) * size.y, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * float(Screen::width()), v.y * float(Screen::height()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // At least 1 pixel each way, so an empty screen cannot divide by zero.
    float w = float(std::max(Screen::width(), 1)), h = float(std::max(Screen::height(), 1));
    return ViewportToWorldPoint({screen.x / w, screen.y / h, 0});
}

}  // namespace engine
