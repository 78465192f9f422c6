#include "HomeBtn.h"

#include "engine/core/SceneManager.h"

namespace game {

void HomeBtn::GoHome() {
    engine::SceneManager::LoadSceneAsync("CharacterSelection");
}

}  // namespace game
