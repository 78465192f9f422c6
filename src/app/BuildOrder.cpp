#include "App.h"
#include "Services.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "scenes/Scenes.h"

namespace app {

namespace {
// The drawing layers the scenes use, from the back to the front.
void RegisterSortingLayers() {
    engine::SortingLayers::Reset();
    for (const char* layer : {"Background", "Default", "DienteBase", "Drag", "Foreground"})
        engine::SortingLayers::Register(layer);
}
}  // namespace

void RegisterScenes() {
    RegisterSortingLayers();
    RegisterServiceTemplates();
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Splash", scenes::BuildSplash);
    engine::SceneManager::Register("Loader", scenes::BuildLoader);
    engine::SceneManager::Register("LoadingScene", scenes::BuildLoadingScene);
    engine::SceneManager::Register("CharacterSelection", scenes::BuildCharacterSelection);
    engine::SceneManager::Register("Game", scenes::BuildGame);
    engine::SceneManager::Register("Empty", scenes::BuildEmpty);
    engine::SceneManager::Register("Showcase", scenes::BuildShowcase);
}

}  // namespace app
