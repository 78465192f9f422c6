#pragma once
// The command line of the dentist executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<uint64_t> seed;
    std::string dataDir;     // empty: the user's data folder
    std::string logFile;     // empty: stderr only
    double seconds = 0;      // 0: until the game quits
    std::string scene;       // empty: the first scene of the build order
};

struct ParseResult {
    std::optional<Options> options;  // none when the line is wrong or help was asked for
    std::string error;               // empty for --help
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
