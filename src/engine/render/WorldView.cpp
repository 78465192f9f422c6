/*
 * Turns the main camera's position and view height into a screen offset and scale.
 */
#include "WorldView.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace engine {

WorldView WorldView::Current() {
    const Camera* camera = Camera::main();
    if (!camera || camera->orthographicSize <= 0) return {};
    Vector2 view = Graphics::viewSize();
    float ppu = view.y / camera->viewSize().y;
    Vector2 center = camera->transform()->position().xy();
    // Puts the camera's position at the middle of the view.
    return {view / 2 - center * ppu, ppu};
}

}  // namespace engine
