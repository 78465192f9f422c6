#include "App.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/headless/HeadlessBackend.h"

namespace app {

namespace {
std::filesystem::path DataFolder(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    char* path = SDL_GetPrefPath("Quillomar", "Dentist");
    std::filesystem::path folder = path ? path : "data";
    SDL_free(path);
    return folder;
}
}  // namespace

App::App(const Options& options) : options_(options) {
    if (!options.logFile.empty()) {
        auto sink = std::make_shared<engine::FileSink>(options.logFile);
        if (sink->ok()) engine::Log::AddSink(sink);
        else engine::Log::Warning("Cannot write the log file {0}", options.logFile);
    }
    engine::Resources::SetRoot(DENTIST_ASSETS_DIR);
    engine::Prefs::Open(DataFolder(options));
    engine::Random::Seed(options.seed.value_or(SDL_GetPerformanceCounter()));
    engine::Engine::Get().SetBackend(std::make_unique<engine::HeadlessBackend>());
    RegisterScenes();
}

App::~App() {
    engine::Engine::Get().Reset();
    engine::Prefs::Close();
}

int App::Run() {
    auto& engine = engine::Engine::Get();
    std::string first = options_.scene;
    if (first.empty()) first = "Empty";
    if (!engine::SceneManager::LoadSceneNow(first)) return 2;
    engine.Run(options_.seconds);
    engine.SendApplicationQuit();
    engine::Prefs::Save();
    return 0;
}

}  // namespace app
