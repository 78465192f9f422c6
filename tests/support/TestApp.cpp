/*
 * Builds a known engine state in the constructor and takes it down in the destructor, while the
 * methods between them advance the engine frame by frame. The engine, log sinks, preferences and
 * services are global, so two of these must not be alive at once. Time-based stepping follows the
 * engine's own clock, not the wall clock.
 */
#include "TestApp.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "SiteImages.h"
#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/util/Random.h"
#include "framework/foundation/PauseManager.h"
#include "platform/PlatformServices.h"

namespace testing_support {

namespace {
std::filesystem::path FreshFolder() {
    // The counter separates folders made within one process, the process id those of different
    // processes.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("dentist-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

TestApp::TestApp(uint64_t seed) : log_(std::make_shared<engine::MemorySink>()) {
    engine::Engine::Get().Reset();
    Quillomar::PauseManager::Reset();
    engine::Log::ClearSinks();
    engine::Log::AddSink(log_);
    // The folder must exist before preferences and services are opened on it below.
    dataDir_ = FreshFolder();
    app::InstallDrivers();
    engine::Resources::SetRoot(DENTIST_ASSETS_DIR);
    engine::Prefs::Open(dataDir_);
    platform::InstallServices({dataDir_});
    // Follows InstallServices so that this cache is the one left in place.
    platform::ImageCache::Set(std::make_unique<SiteImages>());
    engine::Random::Seed(seed);
    engine::Engine::Get().SetBackend(std::make_unique<engine::HeadlessBackend>());
    app::RegisterScenes();
}

TestApp::~TestApp() {
    engine::Engine::Get().Reset();
    Quillomar::PauseManager::Reset();
    platform::UninstallServices();
    engine::Prefs::Close();
    engine::Log::RemoveSink(log_);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestApp::Load(std::string_view scene) {
    engine::SceneManager::LoadSceneNow(scene);
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Get().Frame();
}

void TestApp::StepSeconds(double seconds) {
    // The nanosecond taken off absorbs rounding in the summed frame times, which could otherwise
    // cost one extra frame.
    double end = engine::Time::realtimeAsDouble() + seconds - 1e-9;
    while (engine::Time::realtimeAsDouble() < end) engine::Engine::Get().Frame();
}

bool TestApp::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    double end = engine::Time::realtimeAsDouble() + maxSeconds;
    // The condition is tested before the clock, so one that already holds runs no frames, and one
    // met by the last frame still counts.
    while (!condition()) {
        if (engine::Time::realtimeAsDouble() >= end) return false;
        engine::Engine::Get().Frame();
    }
    return true;
}

}  // namespace testing_support
