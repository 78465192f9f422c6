/*
 * Holds the one table that ties each scene's name to the function that builds it. RegisterScenes
 * sets up the layers and templates and registers the table's rows with the engine, while
 * SceneNames only reads the table and so works before any registration. A new scene needs one row,
 * whose place sets its position in the build order.
 */
#include "App.h"
#include "Services.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "framework/scenes/SceneNames.h"
#include "scenes/CrossPromo.h"
#include "scenes/Scenes.h"

namespace app {

namespace {
// The drawing layers the scenes use, from the back to the front.
void RegisterSortingLayers() {
    // The reset keeps a second call from adding to the layers of the first.
    engine::SortingLayers::Reset();
    for (const char* layer : {"Background", "Default", "DienteBase", "Drag", "Foreground"})
        engine::SortingLayers::Register(layer);
}

using Names = Quillomar::SceneNames;

// The build order: the first scene starts the game.
const std::vector<std::pair<std::string, void (*)()>>& BuildOrder() {
    static const std::vector<std::pair<std::string, void (*)()>> order{
        {Names::Splash, scenes::BuildSplash},
        {Names::Loader, scenes::BuildLoader},
        {Names::LoadingScene, scenes::BuildLoadingScene},
        {Names::CharacterSelection, scenes::BuildCharacterSelection},
        {Names::Game, scenes::BuildGame},
        {Names::CrossPromoStore, scenes::BuildCrossPromoStore},
        {Names::Empty, scenes::BuildEmpty},
        {Names::Showcase, scenes::BuildShowcase},
    };
    return order;
}
}  // namespace

void RegisterScenes() {
    RegisterSortingLayers();
    RegisterServiceTemplates();
    scenes::RegisterCrossPromoTemplates();
    // Emptied first, so that the registry holds just this table's rows, in their order.
    engine::SceneManager::ClearRegistry();
    for (const auto& [name, build] : BuildOrder()) engine::SceneManager::Register(name, build);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : BuildOrder()) names.push_back(entry.first);
    return names;
}

}  // namespace app
