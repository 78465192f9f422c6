#pragma once
// Boots the engine from the command line's options and runs the game.
#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/core/Ref.h"
#include "platform/Device.h"

namespace app {

class Monkey;

class App {
public:
    // Sets up the log, preferences, random seed, backend and scenes; does not run frames.
    explicit App(const Options& options);
    ~App();
    // Runs until the game quits or the time is up; returns the exit status.
    int Run();
    const Options& options() const { return options_; }

private:
    // The console, and the full log in --log FILE or else in the save folder.
    void StartLog(const std::filesystem::path& saveFolder);
    // Installs the window, or the headless backend; false when no window can be opened.
    bool StartBackend();
    // What a run reports and saves when its frames end; returns the exit status.
    int Finish(engine::Ref<Monkey> monkey);
    // The levels of the mix so far, in the log.
    void ReportMix();
    static void ApplySafeArea(const platform::DeviceFacts& facts);
    // The texture budget and the raster cache's folder and cap, from the device profile.
    static void ApplyDeviceBudgets(const platform::DeviceFacts& facts,
                                   const std::filesystem::path& saveFolder);

    Options options_;
    // The assets are found and the backend started.
    bool ready_ = false;
    std::vector<double> frameTimes_;  // each frame's wall time in ms, with --frame-times
};

// Installs what the engine reads, decodes, draws off screen and plays through (SDL's).
void InstallDrivers();

// Registers every scene of the game in build order.
void RegisterScenes();
// The names of the build order's scenes, in order.
std::vector<std::string> SceneNames();

}  // namespace app
