/*
 * Turns the argument list into Options, or into a message that says why not. ParseCommandLine
 * looks each argument up in the Flags table, whose parsers write into the Options and answer with
 * a Verdict. The first bad argument ends the parse and the partly filled Options are dropped, so a
 * parser may write before it has judged the value. Scene names come from the build order through
 * SceneNames, which needs no registered scenes, so they can be checked and listed before the
 * engine is set up.
 */
#include "CommandLine.h"

#include <algorithm>
#include <functional>
#include <map>

#include "App.h"
#include "Publisher.h"
#include "engine/util/Format.h"
#include "engine/util/Numbers.h"

namespace app {

namespace {

// Both limits are allowed values: 64x64 and 16384x16384 pass, 63x720 does not.
constexpr int kMinWindow = 64, kMaxWindow = 16384;

// What a flag made of its value: stored, or why not (no reason: just malformed).
struct Verdict {
    // The constructors are implicit so that a parser can simply return a bool or a std::string. A
    // bare string literal would convert to bool and count as stored, so a reason has to be a
    // std::string, as the joined text in ParseScene is.
    Verdict(bool stored) : stored(stored) {}
    Verdict(std::string reason) : stored(false), reason(std::move(reason)) {}
    bool stored;
    std::string reason;
};

// Joined with commas, for ParseScene's error and for the help.
std::string SceneList() {
    std::string list;
    for (const std::string& name : SceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// An empty name is just malformed, while an unknown one gets a reason that lists the choices. The
// match is exact, so upper and lower case count.
Verdict ParseScene(const std::string& text, Options& o) {
    if (text.empty()) return false;
    auto names = SceneNames();
    if (std::find(names.begin(), names.end(), text) == names.end())
        return "unknown scene '" + text + "'; the scenes are " + SceneList();
    o.scene = text;
    return true;
}

// "1280x720"
Verdict ParseWindow(const std::string& text, Options& o) {
    // Splits at the first 'x': "1280x720" gives w = 1280 and h = 720. A text without one is
    // malformed.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!engine::ParseFinite(text.substr(0, x), w) || !engine::ParseFinite(text.substr(x + 1), h))
        return false;
    // One bad side is enough: 32x720 gives "window 32x720 is smaller than the minimum 64x64".
    if (w < kMinWindow || h < kMinWindow)
        return engine::Format("window {0} is smaller than the minimum {1}x{1}", text, kMinWindow);
    if (w > kMaxWindow || h > kMaxWindow)
        return engine::Format("window {0} is larger than the maximum {1}x{1}", text, kMaxWindow);
    o.windowWidth = w;
    o.windowHeight = h;
    return true;
}

// "shot.png@2.5"; the last '@' splits, so a file name may hold one.
bool ParseScreenshot(const std::string& text, Options& o) {
    size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    double seconds;
    if (!engine::ParseFinite(text.substr(at + 1), seconds) || seconds < 0) return false;
    // Appended, so that each further --screenshot adds a picture and replaces none.
    o.screenshots.push_back({text.substr(0, at), seconds});
    return true;
}

// A row of the table: whether the flag takes the next argument as its value, and the parser for
// it. A flag without a value has its parser called with an empty string.
struct Flag {
    bool takesValue;
    std::function<Verdict(Options&, const std::string&)> apply;
};

// Built at the first call and not changed afterwards, so references into it stay valid between
// calls. The plain switches return the value of their own assignment, true, which becomes a stored
// Verdict.
const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags{
        {"--headless", {false, [](Options& o, const std::string&) { return o.headless = true; }}},
        {"--verbose", {false, [](Options& o, const std::string&) { return o.verbose = true; }}},
        {"--debug", {false, [](Options& o, const std::string&) { return o.debug = true; }}},
        {"--late-drain",
         {false, [](Options& o, const std::string&) { return o.lateDrain = true; }}},
        {"--mix-report",
         {false, [](Options& o, const std::string&) { return o.mixReport = true; }}},
        {"--frame-times",
         {false, [](Options& o, const std::string&) { return o.frameTimes = true; }}},
        {"--seed",
         {true,
          [](Options& o, const std::string& v) {
              // Parsed into a local first, so that only a valid number reaches o.seed.
              uint64_t seed;
              if (!engine::ParseFinite(v, seed)) return false;
              o.seed = seed;
              return true;
          }}},
        {"--data-dir",
         {true,
          [](Options& o, const std::string& v) {
              o.dataDir = v;
              // Only an empty name is refused; whether the folder exists is not looked at here.
              return !v.empty();
          }}},
        {"--assets",
         {true,
          [](Options& o, const std::string& v) {
              o.assetsDir = v;
              return !v.empty();
          }}},
        {"--log",
         {true,
          [](Options& o, const std::string& v) {
              o.logFile = v;
              return !v.empty();
          }}},
        {"--seconds",
         {true,
          [](Options& o, const std::string& v) {
              return engine::ParseFinite(v, o.seconds) && o.seconds > 0;
          }}},
        {"--scene", {true, [](Options& o, const std::string& v) { return ParseScene(v, o); }}},
        {"--autoplay",
         {true,
          [](Options& o, const std::string& v) {
              // Must be above 0, since ParseCommandLine takes a positive count to mean that the
              // flag was given; --monkey follows the same rule.
              return engine::ParseFinite(v, o.autoplay) && o.autoplay > 0;
          }}},
        {"--monkey",
         {true,
          [](Options& o, const std::string& v) {
              return engine::ParseFinite(v, o.monkey) && o.monkey > 0;
          }}},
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
        {"--ad-sandbox",
         {true,
          [](Options& o, const std::string& v) {
              o.adSandbox = v;
              return !v.empty();
          }}},
        {"--screenshot",
         {true, [](Options& o, const std::string& v) { return ParseScreenshot(v, o); }}},
    };
    return flags;
}

}  // namespace

// Reads from left to right and stops at the first argument that settles the result, so --help wins
// over a mistake after it but not over one before it. A flag given twice keeps its last value,
// except --screenshot, which collects them.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return {std::nullopt, "", Usage()};
        if (arg == "--version") return {std::nullopt, "", VersionLine() + "\n"};
        // The whole argument has to match: "--seed 5" is understood, "--seed=5" is unknown.
        auto it = Flags().find(arg);
        if (it == Flags().end()) return {std::nullopt, "unknown argument '" + arg + "'"};
        const Flag& flag = it->second;
        std::string value;
        if (flag.takesValue) {
            if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
            // Steps past the value, which is taken whatever it looks like: "--log --help" names
            // the log file "--help" and shows no help.
            value = args[++i];
        }
        Verdict verdict = flag.apply(options, value);
        // A parser's own reason is passed on as it is; a refusal without one gets the general
        // text, such as "malformed value 'abc' for --seed".
        if (!verdict.stored && !verdict.reason.empty()) return {std::nullopt, verdict.reason};
        if (!verdict.stored) return {std::nullopt, "malformed value '" + value + "' for " + arg};
    }
    // Both would steer the one finger, each against the other's plan.
    if (options.autoplay > 0 && options.monkey > 0)
        return {std::nullopt, "--autoplay and --monkey cannot play at once"};
    return {options, ""};
}

// The scene list and the smallest window side are filled in from the code and follow its changes.
// The flags are written out by hand, so a new row in Flags needs its lines here as well.
std::string Usage() {
    // {0}: the scenes, {1}: the smallest window side, {2}/{3}: the save folder's names.
    constexpr const char* text =
        "usage: dentist [--headless] [--seed N] [--data-dir DIR] [--log FILE] [--verbose]\n"
        "               [--seconds S] [--scene NAME] [--script FILE] [--window WxH]\n"
        "               [--device FILE] [--screenshot FILE@SECONDS]... [--autoplay N]\n"
        "               [--monkey SECONDS] [--late-drain] [--remote-config FILE|URL]\n"
        "               [--ad-sandbox FILE] [--debug] [--frame-times] [--mix-report]\n"
        "               [--assets DIR] [--version]\n"
        "  --headless       no window; a virtual clock runs as fast as it can, until\n"
        "                   --seconds, --autoplay or --monkey ends the run\n"
        "  --seed N         fix the random generator\n"
        "  --data-dir DIR   where progress and the log are kept (default: the user's data\n"
        "                   folder, ~/.local/share/{2}/{3} on Linux)\n"
        "  --assets DIR     the game's assets (default: assets/ beside the executable,\n"
        "                   else ../share/dentist/assets from it)\n"
        "  --log FILE       write the full log to FILE (default: dentist.log in the data\n"
        "                   folder, started afresh each run)\n"
        "  --verbose        show every log line on the console, not only the few that\n"
        "                   matter to a player\n"
        "  --mix-report     at the end, print each sound group's RMS and peak level in\n"
        "                   dBFS and the samples the output limiter kept from clipping\n"
        "  --seconds S      quit after S seconds\n"
        "  --scene NAME     start in the scene NAME, one of:\n"
        "                   {0}\n"
        "  --script FILE    replay the pointer and key input of FILE, one event a line:\n"
        "                   TIME down|move|up X Y (screen pixels, top-left origin),\n"
        "                   TIME down|move|up world X Y, TIME key NAME, TIME shake,\n"
        "                   TIME pause, TIME resume (the app leaves and comes back),\n"
        "                   TIME network off|wifi|carrier, TIME stall SECONDS (the main\n"
        "                   thread hangs, for the watchdog)\n"
        "  --window WxH     window size in pixels (default 1280x720, at least {1}x{1});\n"
        "                   the game view fills it at any shape, headless too\n"
        "  --device FILE    device facts from a JSON profile (e.g. config/devices/phone)\n"
        "  --remote-config FILE|URL\n"
        "                   remote configuration from a JSON file or an http(s) URL\n"
        "                   (default: the packaged config/remote_config.json)\n"
        "  --ad-sandbox FILE\n"
        "                   how the test ads behave, from a JSON profile (default\n"
        "                   config/ads/sandbox; also config/ads/always-fail, config/ads/slow)\n"
        "  --screenshot FILE@SECONDS\n"
        "                   save the frame at SECONDS as a PNG (a BMP when FILE ends\n"
        "                   in .bmp); may be repeated\n"
        "  --autoplay N     play N treatments by themselves, then quit\n"
        "  --late-drain     the autoplay leaves the water alone until the end, when the\n"
        "                   suction tool calls for it, as a child who never noticed it\n"
        "  --monkey SECONDS tap, press and drag at random as a small child would for\n"
        "                   SECONDS, then print what was reached (also monkey_report.json\n"
        "                   in the data folder); fails on an address opened without the\n"
        "                   parents' age check, a logged error or a minute with no way on\n"
        "  --debug          open the debug overlay: the log, frame timing and the ads\n"
        "                   panel (F12 or five quick taps in the middle of the top edge\n"
        "                   toggle it; builds for the stores have none)\n"
        "  --frame-times    draw every frame into the software target, as a phone\n"
        "                   without a GPU would, and report the frame times at the end\n"
        "  --version        print the version\n"
        "In a window a mouse press is a finger and Escape is the back key.\n";
    // The order of the arguments matters, as they fill {0} to {3} by position.
    return engine::Format(text, SceneList(), kMinWindow, kPublisher, kGameName);
}

// Has no line break at its end; ParseCommandLine adds one for --version.
std::string VersionLine() {
    return std::string("dentist ") + DENTIST_VERSION;
}

}  // namespace app
