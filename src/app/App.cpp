/*
 * Starts, runs and ends the program. The constructor brings up the log, drivers, assets,
 * preferences, services and backend in that order, and records in ready_ whether a run is
 * possible. Run adds the optional input script, autoplay and monkey, loads the first scene, then
 * hands the main loop one callback that steps a frame and another that finishes. Finish reports,
 * saves and picks the exit status, and the destructor takes everything down.
 */
#include "App.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "AssetFolder.h"
#include "Autoplay.h"
#include "ConsoleSink.h"
#include "DebugTools.h"
#include "Monkey.h"
#include "SaveFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/io/Prefs.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/Resources.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlDrivers.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "platform/Device.h"
#include "platform/MainLoop.h"
#include "platform/PlatformServices.h"

namespace app {

namespace fs = std::filesystem;

namespace {
// The log of a run without --log, started afresh each run.
constexpr const char* kLogFileName = "dentist.log";

// The median, 99th percentile and slowest of the frames' wall times.
void ReportFrameTimes(std::vector<double> frames) {
    // Without frame timing the list stays empty; returning here also keeps size() - 1 from
    // wrapping round and back() from reading nothing.
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    // The index is cut down to a whole number: of 200 sorted frames the median is index 99 (99.5
    // cut) and the 99th percentile index 197 (197.01 cut).
    auto at = [&](double share) { return frames[size_t(share * double(frames.size() - 1))]; };
    engine::Log::Info(
        "dentist: frame times over {0} frames: median {1} ms, 99th percentile {2} "
        "ms, slowest {3} ms",
        frames.size(), std::round(at(0.5) * 100) / 100, std::round(at(0.99) * 100) / 100,
        std::round(frames.back() * 100) / 100);
}

// If the current folder can't be determined, the path is shown as it was given, only normalised,
// rather than throwing.
std::string Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal().string();
}
}  // namespace

// The game benchmark and the fuzz targets call this too, without constructing an App.
void InstallDrivers() {
    engine::SdlDrivers::Install();
}

// The save folder is chosen before logging starts because the default log file lives in it, so its
// note has to wait until the sinks exist.
App::App(const Options& options) : options_(options) {
    SaveFolder saves = ChooseSaveFolder(options.dataDir);
    StartLog(saves.path);
    if (!saves.note.empty()) engine::Log::Info(saves.note);
    engine::Log::Info("dentist: progress is saved in {0}", Absolute(saves.path));
    InstallDrivers();
    AssetFolder assets = ChooseAssetFolder(options.assetsDir);
    if (assets.path.empty()) engine::Log::Error("dentist: {0}", assets.error);
    engine::Resources::SetRoot(assets.path.string());
    engine::Prefs::Open(saves.path);
    // Without a given seed each run differs; the same value seeds the engine's random numbers and
    // the services.
    uint64_t seed = options.seed.value_or(SDL_GetPerformanceCounter());
    engine::Random::Seed(seed);
    // Reads the folder back from Prefs, so Prefs::Open must have run first.
    platform::InstallServices({engine::Prefs::FilePath().parent_path(), options.deviceProfile,
                               options.remoteConfig, options.adSandbox, seed});
    platform::Device::Get().onLowMemory.Add([] { engine::ResourceCache::UnloadUnused(); });
    ApplyDeviceBudgets(platform::Device::Get().facts(), saves.path);
    ApplySafeArea(platform::Device::Get().facts());
    engine::Engine::QuitOnSignals();  // before the window, whose library would take two of them
    // With no assets the window is never opened. Construction still completes, and Run then
    // returns 1.
    ready_ = !assets.path.empty() && StartBackend();
    for (const auto& shot : options.screenshots)
        engine::Renderer::ScheduleScreenshot(shot.file, shot.seconds);
    RegisterScenes();
}

// The console sink goes in first, so a log file that can't be opened is still reported there and
// the run goes on without it.
void App::StartLog(const fs::path& saveFolder) {
    engine::Log::ClearSinks();
    engine::Log::AddSink(std::make_shared<ConsoleSink>(options_.verbose));
    fs::path file = options_.logFile;
    std::error_code ec;
    // Only the default log is deleted beforehand, along with its ".1" neighbour; a file named in
    // the options is not removed here. Errors land in ec and are ignored, since on a first run
    // there is nothing to delete.
    if (file.empty()) {
        file = saveFolder / kLogFileName;
        fs::remove(file, ec);
        fs::remove(file.string() + ".1", ec);
    }
    auto sink = std::make_shared<engine::FileSink>(file.string());
    if (!sink->ok()) {
        engine::Log::Warning("Cannot write the log file {0}", file.string());
        return;
    }
    engine::Log::AddSink(sink);
    engine::Log::Info("dentist: the full log is in {0}", Absolute(file));
}

bool App::StartBackend() {
    auto& engine = engine::Engine::Get();
    if (options_.headless) {
        // The game view a window of that size would show, for screenshots.
        engine::Screen::Set(options_.windowWidth, options_.windowHeight);
        engine.SetBackend(std::make_unique<engine::HeadlessBackend>());
        engine::Log::Info("dentist: headless, game view {0}x{1}", options_.windowWidth,
                          options_.windowHeight);
        if (options_.seconds == 0 && options_.autoplay == 0 && options_.monkey == 0)
            engine::Log::Info(
                "dentist: no --seconds, --autoplay or --monkey: this runs until stopped (Ctrl+C)");
        return true;
    }
    auto window = engine::SdlBackend::Create({options_.windowWidth, options_.windowHeight});
    if (!window) {
        engine::Log::Info(
            "dentist: to play without a window for a minute: dentist --headless --seconds 60");
        return false;
    }
    engine.SetBackend(std::move(window));
    engine::Log::Info("dentist: window {0}x{1}; a mouse press is a finger, Escape the back key",
                      options_.windowWidth, options_.windowHeight);
    return true;
}

namespace {
// 200 * log10 / 10 is 20 * log10 rounded to one decimal: a level of 0.5 gives -60.2, rounded to
// -60, so -6.0. The floor of 1e-5 makes silence read -100 instead of minus infinity.
float Dbfs(float level) {
    return std::round(200 * std::log10(std::max(level, 1e-5f))) / 10;
}
void ReportLevel(const std::string& what, const engine::LevelMeter& meter) {
    engine::Log::Info(
        "dentist: mix {0}: RMS {1} dBFS, peak {2} dBFS, over {3} s sounding", what,
        Dbfs(meter.rms()), Dbfs(meter.peak),
        std::round(double(meter.frames) / engine::Audio::outputFrequency() * 10) / 10);
}
}  // namespace

void App::ApplyDeviceBudgets(const platform::DeviceFacts& facts, const fs::path& saveFolder) {
    // Megabytes become bytes by the shift (64 gives 67,108,864); the cast comes first so the shift
    // is done in size_t.
    engine::RenderTarget::SetTextureBudget(size_t(facts.textureBudgetMB) << 20);
    engine::RasterCache::SetFolder(saveFolder / "raster_cache", size_t(facts.rasterCacheMB) << 20);
}

// The device's safe area as shares of its screen, so any window shows the same insets.
void App::ApplySafeArea(const platform::DeviceFacts& facts) {
    // At least 1, so a profile without a screen size doesn't divide by zero.
    float w = float(std::max(facts.screenWidth, 1)), h = float(std::max(facts.screenHeight, 1));
    const engine::Rect& safe = facts.safeArea;
    // An inset of 100 on a side of 2000 is 0.05. Negative insets become 0, and the cap of a
    // quarter leaves at least half of each side usable.
    auto share = [](float inset, float side) { return std::clamp(inset / side, 0.0f, 0.25f); };
    engine::Screen::SetSafeInsets({share(safe.x, w), share(safe.y, h),
                                   share(w - safe.x - safe.width, w),
                                   share(h - safe.y - safe.height, h)});
}

void App::ReportMix() {
    for (const engine::GroupLevel& level : engine::Audio::groupLevels())
        ReportLevel(level.group.empty() ? "(no group)" : level.group, level.meter);
    ReportLevel("output", engine::Audio::outputLevel());
    engine::Log::Info("dentist: mix: {0} samples beyond full scale before the limiter",
                      engine::Audio::oversBeforeLimiter());
}

// Engine objects go first, while the backend, services and preferences they may use still exist;
// the preferences close last.
App::~App() {
    engine::Engine::Get().Reset();
    engine::Engine::Get().SetBackend(nullptr);
    platform::UninstallServices();
    engine::RasterCache::Prune();
    engine::Prefs::Close();
}

// Returns 1 if construction failed, 2 if the script or the first scene can't be loaded, and
// otherwise what the main loop returns.
int App::Run() {
    if (!ready_) return 1;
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
        // Created before the first scene loads, so it must be marked to survive that load and
        // later scene changes.
        engine::DontDestroyOnLoad(player);
        auto* autoplay = player->AddComponent<Autoplay>();
        autoplay->treatments = options_.autoplay;
        autoplay->lateDrain = options_.lateDrain;
    }
    engine::Ref<Monkey> monkey;
    if (options_.monkey > 0) {
        auto* child = engine::GameObject::Create("Monkey");
        engine::DontDestroyOnLoad(child);
        monkey = child->AddComponent<Monkey>();
        monkey->seconds = options_.monkey;
        // Unlike the engine's seed, this falls back to a fixed 1.
        monkey->seed = options_.seed.value_or(1);
    }
    InstallDebugTools(options_);
    std::string first = options_.scene;
    if (first.empty()) first = SceneNames().front();
    if (!engine::SceneManager::LoadSceneNow(first)) return 2;
    if (options_.frameTimes) engine::Renderer::SetDrawEveryFrame(true);
    return platform::MainLoop::Get().Run(
        [this] {
            auto& engine = engine::Engine::Get();
            if (!options_.frameTimes) return engine.Step(options_.seconds);
            // Timing adds one entry per reported frame, kept until Finish sorts a copy.
            return engine.Step(options_.seconds, [this](double ms) { frameTimes_.push_back(ms); });
        },
        [this, monkey] { return Finish(monkey); });
}

// The quit message goes out before the save, so preferences changed by its handlers are written
// too. A failed screenshot outranks the other results and gives 1; next comes a nonzero autoplay
// status, then the monkey's, which is why the monkey is finished before its status is read.
int App::Finish(engine::Ref<Monkey> monkey) {
    ReportFrameTimes(frameTimes_);
    if (engine::Engine::quitSignalled()) engine::Log::Info("dentist: asked to stop; saving");
    if (monkey) monkey->Finish(true);
    if (options_.mixReport) ReportMix();
    engine::Engine::Get().SendApplicationQuit();
    engine::Prefs::Save();
    if (engine::Renderer::FailedScreenshots() > 0) return 1;
    return Autoplay::exitStatus != 0 ? Autoplay::exitStatus : Monkey::exitStatus;
}

}  // namespace app
