/*
 * Loads the character selection scene when the back key event arrives, listening for it only while
 * enabled and saving nothing about the treatment.
 */
#include "HomeBtn.h"

#include "Dentist.h"
#include "engine/core/SceneManager.h"
#include "framework/scenes/SceneNames.h"

namespace game {

void HomeBtn::OnEnable() {
    Dentist::OnGoBackButtonPressed.Add(this, &HomeBtn::GoHome);
}

void HomeBtn::OnDisable() {
    Dentist::OnGoBackButtonPressed.Remove(this, &HomeBtn::GoHome);
}

void HomeBtn::GoHome() {
    engine::SceneManager::LoadSceneAsync(Quillomar::SceneNames::CharacterSelection);
}

}  // namespace game
