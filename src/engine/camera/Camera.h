#pragma once
// An orthographic camera looking along +z at the plane z = 0, placed by its transform (rotation is
// ignored). Screen points are pixels with the origin at the bottom left of the game view; viewport
// points run from (0, 0) at the bottom left to (1, 1) at the top right.
#include <vector>

#include "engine/core/Component.h"
#include "engine/util/Math.h"

namespace engine {

class Camera : public Component {
public:
    // Half the height of the play area, in world units. The view always shows the play area,
    // `playAspect` wide for its height, centred, and more on the longer side of the screen:
    // above and below on a screen narrower than the play, beside it on a wider one.
    float orthographicSize = 5;
    float playAspect = 16.0f / 9.0f;
    Color backgroundColor = Color::Hex(0x314D79);
    bool isMain = false;  // the "main camera" tag

    // The first enabled camera marked isMain, else the first enabled one; null when none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Width over height of the screen.
    static float aspect();
    // World units covered by the view.
    Vector2 viewSize() const;
    // The view height in world units that shows a play area of half height `orthographicSize`.
    float ViewHeight(float orthographicSize) const;

    // z is the world point's distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Onto the plane z = 0; the z of the argument is ignored.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
