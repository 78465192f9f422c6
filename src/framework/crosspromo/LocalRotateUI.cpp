/*
 * Adds speed times frame time to the z angle, so the turn rate doesn't depend on the frame rate.
 */
#include "LocalRotateUI.h"

#include "engine/core/Time.h"

namespace Quillomar::CrossPromo {

void LocalRotateUI::Update() {
    transform()->SetLocalRotation(transform()->localEulerAngles().z +
                                  rotationSpeed * engine::Time::deltaTime());
}

}  // namespace Quillomar::CrossPromo
