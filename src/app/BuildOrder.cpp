#include "App.h"
#include "engine/SceneManager.h"
#include "scenes/Scenes.h"

namespace app {

void RegisterScenes() {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Empty", scenes::BuildEmpty);
}

}  // namespace app
