#include "FuzzSupport.h"

#include <unistd.h>

#include <string>

#include "app/App.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"

namespace fuzz {

void SetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    // Log lines are part of what runs, but printing them would drown the fuzzer's own output.
    engine::Log::ClearSinks();
    app::InstallDrivers();
    engine::Resources::SetRoot(DENTIST_ASSETS_DIR);
    std::filesystem::remove_all(Scratch());
    std::filesystem::create_directories(Scratch());
}

// In memory where the system has a memory file system: the prefs target saves every run.
const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path root = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        return root / ("dentist-fuzz-" + std::to_string(getpid()));
    }();
    return folder;
}

}  // namespace fuzz
