#pragma once
// The command line of the dentist executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool verbose = false;    // every log line on the console, not only the few a person needs
    bool mixReport = false;  // the levels of the mix at the end of the run
    std::optional<uint64_t> seed;
    std::string dataDir;     // empty: the user's data folder
    std::string assetsDir;   // empty: found from the executable's folder
    std::string logFile;     // empty: dentist.log in the save folder
    double seconds = 0;      // 0: until the game quits
    std::string scene;       // empty: the first scene of the build order
    std::string scriptFile;  // empty: no input replayed
    int autoplay = 0;        // treatments to play by themselves; 0: none
    double monkey = 0;       // seconds of random play as a small child; 0: none
    bool debug = false;      // the debug overlay open from the start
    bool lateDrain = false;  // the autoplay leaves the water until the suction tool calls
    int windowWidth = 1280, windowHeight = 720;
    std::string deviceProfile;  // empty: this machine's facts
    std::string remoteConfig;   // file or http(s) URL; empty: the packaged configuration
    std::string adSandbox;      // how the test ads behave; empty: the packaged profile
    struct Screenshot {
        std::string file;
        double seconds;
    };
    std::vector<Screenshot> screenshots;
    // Draw every frame into the software target and report how long frames took.
    bool frameTimes = false;
};

struct ParseResult {
    std::optional<Options> options;  // none when the line is wrong or only text is asked for
    std::string error;               // what is wrong; empty when the line was right
    std::string text;                // --help's or --version's answer, for the standard output
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// "dentist 1.0.0"
std::string VersionLine();

}  // namespace app
