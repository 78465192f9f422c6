#pragma once
// The parents' screens: the age check (a persistent service, so that a guarded button works in
// every scene) and the parents' area that the menu's lock button opens through it.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace app::scenes {

// The age-check service's template.
engine::GameObject* BuildAgeVerification(engine::Transform* parent);
// The lock button in the corner of `root` and the parents' area behind the age check.
void BuildParentalArea(engine::Transform* root);
// Puts the age check in front of `button`; `action` runs only after a pass.
void GuardWithAgeCheck(engine::Button* button, std::function<void()> action);

}  // namespace app::scenes
