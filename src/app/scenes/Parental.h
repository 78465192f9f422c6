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
// For a component that takes its way out as a step to run (the rating invitation): a gate on
// `holder` that runs the step it is given only after a pass.
std::function<void(std::function<void()>)> AgeCheckedStep(engine::GameObject* holder);

}  // namespace app::scenes
