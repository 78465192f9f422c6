#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// "1280x720"
bool ParseWindow(const std::string& text, Options& o) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w, h;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    o.windowWidth = w;
    o.windowHeight = h;
    return true;
}

// "shot.png@2.5"; the last '@' splits, so a file name may hold one.
bool ParseScreenshot(const std::string& text, Options& o) {
    size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    double seconds;
    if (!ParseNumber(text.substr(at + 1), seconds) || seconds < 0) return false;
    o.screenshots.push_back({text.substr(0, at), seconds});
    return true;
}

struct Flag {
    bool takesValue;
    // Stores the value; false when it is malformed.
    std::function<bool(Options&, const std::string&)> apply;
};

const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags{
        {"--headless", {false, [](Options& o, const std::string&) { return o.headless = true; }}},
        {"--seed",
         {true,
          [](Options& o, const std::string& v) {
              uint64_t seed;
              if (!ParseNumber(v, seed)) return false;
              o.seed = seed;
              return true;
          }}},
        {"--data-dir",
         {true,
          [](Options& o, const std::string& v) {
              o.dataDir = v;
              return !v.empty();
          }}},
        {"--log",
         {true,
          [](Options& o, const std::string& v) {
              o.logFile = v;
              return !v.empty();
          }}},
        {"--seconds",
         {true, [](Options& o,
                   const std::string& v) { return ParseNumber(v, o.seconds) && o.seconds > 0; }}},
        {"--scene",
         {true,
          [](Options& o, const std::string& v) {
              o.scene = v;
              return !v.empty();
          }}},
        {"--autoplay",
         {true, [](Options& o,
                   const std::string& v) { return ParseNumber(v, o.autoplay) && o.autoplay > 0; }}},
        {"--script",
         {true,
          [](Options& o, const std::string& v) {
              o.scriptFile = v;
              return !v.empty();
          }}},
        {"--window", {true, [](Options& o, const std::string& v) { return ParseWindow(v, o); }}},
        {"--device",
         {true,
          [](Options& o, const std::string& v) {
              o.deviceProfile = v;
              return !v.empty();
          }}},
        {"--remote-config",
         {true,
          [](Options& o, const std::string& v) {
              o.remoteConfig = v;
              return !v.empty();
          }}},
        {"--screenshot",
         {true, [](Options& o, const std::string& v) { return ParseScreenshot(v, o); }}},
    };
    return flags;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return {};
        auto it = Flags().find(arg);
        if (it == Flags().end()) return {std::nullopt, "unknown argument '" + arg + "'"};
        const Flag& flag = it->second;
        std::string value;
        if (flag.takesValue) {
            if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
            value = args[++i];
        }
        if (!flag.apply(options, value))
            return {std::nullopt, "malformed value '" + value + "' for " + arg};
    }
    return {options, ""};
}

std::string Usage() {
    return "usage: dentist [--headless] [--seed N] [--data-dir DIR] [--log FILE] [--seconds S]\n"
           "               [--scene NAME] [--script FILE] [--window WxH] [--device FILE]\n"
           "               [--screenshot FILE@SECONDS]... [--autoplay N]\n"
           "               [--remote-config FILE|URL]\n"
           "  --headless       no window; a virtual clock runs as fast as it can\n"
           "  --seed N         fix the random generator\n"
           "  --data-dir DIR   where preferences and logs are kept\n"
           "  --log FILE       also write the log to FILE\n"
           "  --seconds S      quit after S seconds\n"
           "  --scene NAME     start in the scene NAME\n"
           "  --script FILE    replay the pointer and key input of FILE, one event a line:\n"
           "                   TIME down|move|up X Y (screen pixels, top-left origin),\n"
           "                   TIME down|move|up world X Y, TIME key NAME, TIME shake\n"
           "  --window WxH     window size in pixels (default 1280x720); the game view keeps\n"
           "                   16:9 inside it, headless too\n"
           "  --device FILE    device facts from a JSON profile (e.g. config/devices/phone)\n"
           "  --remote-config FILE|URL\n"
           "                   remote configuration from a JSON file or an http(s) URL\n"
           "                   (default: the packaged config/remote_config.json)\n"
           "  --screenshot FILE@SECONDS\n"
           "                   save the frame at SECONDS as a PNG; may be repeated\n"
           "  --autoplay N     play N treatments by themselves, then quit\n";
}

}  // namespace app
