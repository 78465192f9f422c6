#pragma once
// Boots the engine headless for a test: a fixed seed, a fresh data folder, this build's platform
// services on it (web pictures from the test site, SiteImages, so that no test goes out to the
// network), the game's scenes, and a log captured in memory. Everything is torn down again
// when it goes out of scope.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/util/Log.h"

namespace testing_support {

class TestApp {
public:
    explicit TestApp(uint64_t seed = 1);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    // Loads a scene of the build order at once.
    void Load(std::string_view scene);
    void Step(int frames = 1);
    // Runs frames until `seconds` of (virtual) real time have passed.
    void StepSeconds(double seconds);
    // Runs frames until the condition holds; false when `maxSeconds` pass first.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 60);

    engine::MemorySink& log() { return *log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::shared_ptr<engine::MemorySink> log_;
    std::filesystem::path dataDir_;
};

}  // namespace testing_support
