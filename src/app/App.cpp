#include "App.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "Autoplay.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/io/Prefs.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlDrivers.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "platform/DesktopAttribution.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopRemoteConfigAnalytics.h"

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

void InstallDrivers() {
    engine::SdlDrivers::Install();
}

App::App(const Options& options) : options_(options) {
    if (!options.logFile.empty()) {
        auto sink = std::make_shared<engine::FileSink>(options.logFile);
        if (sink->ok())
            engine::Log::AddSink(sink);
        else
            engine::Log::Warning("Cannot write the log file {0}", options.logFile);
    }
    InstallDrivers();
    engine::Resources::SetRoot(DENTIST_ASSETS_DIR);
    engine::Prefs::Open(DataFolder(options));
    engine::Random::Seed(options.seed.value_or(SDL_GetPerformanceCounter()));
    platform::Device::Set(std::make_unique<platform::DesktopDevice>(options.deviceProfile));
    platform::Device::Get().onLowMemory.Add([] { engine::ResourceCache::UnloadUnused(); });
    platform::DesktopRemoteConfigAnalytics::Options remote;
    remote.source = options.remoteConfig;
    remote.dataFolder = engine::Prefs::FilePath().parent_path();
    platform::RemoteConfigAnalytics::Set(
        std::make_unique<platform::DesktopRemoteConfigAnalytics>(remote));
    platform::Attribution::Set(std::make_unique<platform::DesktopAttribution>(remote.dataFolder));
    backendStarted_ = StartBackend();
    for (const auto& shot : options.screenshots)
        engine::Renderer::ScheduleScreenshot(shot.file, shot.seconds);
    RegisterScenes();
}

bool App::StartBackend() {
    auto& engine = engine::Engine::Get();
    if (options_.headless) {
        // The game view a window of that size would show, for screenshots.
        engine::Rect view = engine::Letterbox::Fit(options_.windowWidth, options_.windowHeight);
        engine::Screen::Set(int(view.width), int(view.height));
        engine.SetBackend(std::make_unique<engine::HeadlessBackend>());
        return true;
    }
    auto window = engine::SdlBackend::Create({options_.windowWidth, options_.windowHeight});
    if (!window) return false;
    engine.SetBackend(std::move(window));
    return true;
}

App::~App() {
    engine::Engine::Get().Reset();
    engine::Engine::Get().SetBackend(nullptr);
    engine::Prefs::Close();
}

int App::Run() {
    auto& engine = engine::Engine::Get();
    if (!backendStarted_) return 1;
    if (!options_.scriptFile.empty()) {
        auto parsed = engine::InputScript::Load(options_.scriptFile);
        if (!parsed.script) {
            engine::Log::Error(parsed.error);
            return 2;
        }
        engine::Input::PlayScript(std::move(*parsed.script));
    }
    if (options_.autoplay > 0) {
        auto* player = engine::GameObject::Create("Autoplay");
        engine::DontDestroyOnLoad(player);
        player->AddComponent<Autoplay>()->treatments = options_.autoplay;
    }
    std::string first = options_.scene;
    if (first.empty()) first = "Splash";
    if (!engine::SceneManager::LoadSceneNow(first)) return 2;
    engine.Run(options_.seconds);
    engine.SendApplicationQuit();
    engine::Prefs::Save();
    return Autoplay::exitStatus;
}

}  // namespace app
