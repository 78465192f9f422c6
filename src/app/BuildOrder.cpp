/*
 * Fills the engine's registries before scenes are loaded: the drawing layers and object templates
 * go in first, then every scene's name with the function that builds it. One table holds both the
 * scene order and the names, so what can be loaded and what the command line accepts for a scene
 * cannot drift apart.
 */
#include "App.h"
#include "Services.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "scenes/CrossPromo.h"
#include "scenes/Scenes.h"

namespace app {

namespace {
// The drawing layers the scenes use, from the back to the front.
void RegisterSortingLayers() {
    engine::SortingLayers::Reset();
    for (const char* layer : {"Background", "Default", "DienteBase", "Drag", "Foreground"})
        engine::SortingLayers::Register(layer);
}

// The build order: the first scene starts the game.
const std::vector<std::pair<std::string, void (*)()>>& BuildOrder() {
    // A vector rather than a map, because position carries meaning here: moving an entry above
    // Splash would change how the game starts.
    static const std::vector<std::pair<std::string, void (*)()>> order{
        {"Splash", scenes::BuildSplash},
        {"Loader", scenes::BuildLoader},
        {"LoadingScene", scenes::BuildLoadingScene},
        {"CharacterSelection", scenes::BuildCharacterSelection},
        {"Game", scenes::BuildGame},
        {"QLM_CrossPromoStore", scenes::BuildCrossPromoStore},
        {"Empty", scenes::BuildEmpty},
        {"Showcase", scenes::BuildShowcase},
    };
    return order;
}
}  // namespace

void RegisterScenes() {
    RegisterSortingLayers();
    RegisterServiceTemplates();
    scenes::RegisterCrossPromoTemplates();
    // Emptied first, so that a second call registers the table afresh instead of adding to the
    // earlier entries.
    engine::SceneManager::ClearRegistry();
    for (const auto& [name, build] : BuildOrder()) engine::SceneManager::Register(name, build);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : BuildOrder()) names.push_back(entry.first);
    return names;
}

}  // namespace app
