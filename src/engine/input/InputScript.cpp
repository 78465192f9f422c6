/*
 * Turns a text of timed events, one per line, into a list of actions and plays them back as the
 * clock reaches them. Parse splits lines into tokens and checks them against the verb table,
 * stopping at the first mistake. QueueDue then walks the list with a cursor, which works because
 * Parse refuses times that go backwards. Pointer, key and shake events join Input's queue, while
 * pause, resume, network and stall act at once, ahead of input queued in the same call.
 */
#include "InputScript.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "EventSystem.h"
#include "Input.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/io/File.h"
#include "engine/io/FileCaps.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"

namespace engine {

namespace {

using Kind = InputScript::Kind;

// What must follow the verb on its line; ParseAction switches on it, so verbs of the same form
// share one check.
enum class Args { Point, KeyName, NetworkName, Seconds, None };

struct Verb {
    std::string_view name;
    Kind kind;
    Args args;
};

// A new event needs a row here and a case in Fire. Names match exactly, including case.
constexpr Verb kVerbs[] = {
    {"down", Kind::Down, Args::Point},
    {"move", Kind::Move, Args::Point},
    {"up", Kind::Up, Args::Point},
    {"key", Kind::Key, Args::KeyName},
    {"keydown", Kind::KeyDown, Args::KeyName},
    {"keyup", Kind::KeyUp, Args::KeyName},
    {"shake", Kind::Shake, Args::None},
    {"pause", Kind::Pause, Args::None},
    {"resume", Kind::Resume, Args::None},
    {"network", Kind::Network, Args::NetworkName},
    {"stall", Kind::Stall, Args::Seconds},
};

constexpr std::pair<std::string_view, InputScript::Network> kNetworks[] = {
    {"off", InputScript::Network::Off},
    {"wifi", InputScript::Network::Wifi},
    {"carrier", InputScript::Network::Carrier},
};

// Long enough for any watchdog, short enough that a typo cannot hang a test run for good.
constexpr double kMaxStallSeconds = 60;

// The tokens are views into the caller's text, which must outlive them. A '#' starts a comment
// anywhere in the line: "1.5 down 10 20 # tap" gives four tokens, and a pure comment gives none.
std::vector<std::string_view> Tokens(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        // Counting '\r' as a blank lets files with CRLF line ends parse the same.
        size_t start = line.find_first_not_of(" \t\r", i);
        if (start == std::string_view::npos) break;
        size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        out.push_back(line.substr(start, end - start));
        i = end;
    }
    return out;
}

// Fills the action from one line's tokens; returns what is wrong, or nothing.
std::string ParseAction(const std::vector<std::string_view>& t, double previousTime,
                        InputScript::Action& a) {
    if (!ParseFinite(t[0], a.time) || a.time < 0) return Format("bad time '{0}'", t[0]);
    // Equal times are accepted, and such events fire in the order they are written.
    if (a.time < previousTime)
        return Format("time {0} is before the previous event's {1}", a.time, previousTime);
    if (t.size() < 2) return "no event after the time";
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs)
        if (v.name == t[1]) verb = &v;
    if (!verb) return Format("unknown event '{0}'", t[1]);
    a.kind = verb->kind;
    // Counts the tokens consumed so far, here the time and the verb; each case below advances it
    // past its arguments.
    size_t used = 2;
    switch (verb->args) {
        case Args::Point: {
            // The optional word shifts the numbers by one: in "2 down world 3 4" used becomes 3,
            // so the five tokens just suffice.
            a.world = t.size() > used && t[used] == "world";
            if (a.world) ++used;
            if (t.size() < used + 2) return Format("'{0}' needs X Y or world X Y", verb->name);
            double x = 0, y = 0;
            if (!ParseFinite(t[used], x)) return Format("bad number '{0}'", t[used]);
            if (!ParseFinite(t[used + 1], y)) return Format("bad number '{0}'", t[used + 1]);
            a.point = {float(x), float(y)};
            used += 2;
            break;
        }
        case Args::KeyName: {
            if (t.size() < used + 1) return Format("'{0}' needs a key name", verb->name);
            auto key = KeyFromName(t[used]);
            if (!key) return Format("unknown key '{0}'", t[used]);
            a.key = *key;
            ++used;
            break;
        }
        case Args::NetworkName: {
            if (t.size() < used + 1) return "'network' needs off, wifi or carrier";
            auto it = std::find_if(std::begin(kNetworks), std::end(kNetworks),
                                   [&](const auto& n) { return n.first == t[used]; });
            if (it == std::end(kNetworks)) return Format("unknown network '{0}'", t[used]);
            a.network = it->second;
            ++used;
            break;
        }
        case Args::Seconds: {
            if (t.size() < used + 1) return Format("'{0}' needs a number of seconds", verb->name);
            // Both ends of the range are allowed, so 0 and 60 pass while 60.5 is refused.
            if (!ParseFinite(t[used], a.stallSeconds) || a.stallSeconds < 0 ||
                a.stallSeconds > kMaxStallSeconds)
                return Format("bad seconds '{0}' (0 to {1})", t[used], kMaxStallSeconds);
            ++used;
            break;
        }
        case Args::None:
            break;
    }
    // Leftovers are an error instead of being ignored: "1 shake 5" uses two of its three tokens
    // and is refused for the '5'.
    if (t.size() > used) return Format("unexpected '{0}' after the event", t[used]);
    return {};
}

// Converted when the event fires, not when it is parsed, so the camera and view height of that
// moment apply.
Vector2 ScreenPoint(const InputScript::Action& a) {
    if (a.world) return EventSystem::WorldToScreen(a.point);
    // Script pixels count down from the top, while Input's count up from the bottom: in a view 720
    // high, y 100 becomes 620.
    return {a.point.x, float(Screen::height()) - a.point.y};
}

void Fire(const InputScript::Action& a) {
    switch (a.kind) {
        case Kind::Down:
            Input::QueuePointerDown(ScreenPoint(a));
            return;
        case Kind::Move:
            Input::QueuePointerMove(ScreenPoint(a));
            return;
        case Kind::Up:
            Input::QueuePointerUp(ScreenPoint(a));
            return;
        case Kind::Key:
        // Both only press here; for Key, QueueDue adds the release on its next call, while KeyDown
        // holds until a keyup event.
        case Kind::KeyDown:
            Input::QueueKeyDown(a.key);
            return;
        case Kind::KeyUp:
            Input::QueueKeyUp(a.key);
            return;
        case Kind::Shake:
            Input::QueueShake();
            return;
        case Kind::Pause:
            // Focus goes before the pause, and Resume below undoes the two in the opposite order.
            Engine::Get().SendApplicationFocus(false);
            Engine::Get().SendApplicationPause(true);
            return;
        case Kind::Resume:
            Engine::Get().SendApplicationPause(false);
            Engine::Get().SendApplicationFocus(true);
            return;
        case Kind::Network:
            InputScript::onNetwork().Invoke(a.network);
            return;
        case Kind::Stall:
            Log::Info("Script: the main thread stalls for {0} s", a.stallSeconds);
            // Blocks the calling thread, so no frame runs meanwhile; the parser's limit bounds the
            // wait.
            std::this_thread::sleep_for(std::chrono::duration<double>(a.stallSeconds));
            return;
    }
}

}  // namespace

// Returns either a whole script or an error with its line number, never the part read before a
// mistake.
InputScript::ParseResult InputScript::Parse(std::string_view text, std::string_view fileName) {
    InputScript script;
    double previousTime = 0;
    int number = 0;
    size_t start = 0;
    // The <= gives an empty text one empty line and lets a final line without a newline be read;
    // start then ends at size + 1, which stops the loop.
    while (start <= text.size()) {
        size_t end = std::min(text.find('\n', start), text.size());
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        auto tokens = Tokens(text.substr(start, end - start));
        start = end + 1;
        if (tokens.empty()) continue;
        Action a;
        a.line = number;
        if (std::string why = ParseAction(tokens, previousTime, a); !why.empty())
            return {std::nullopt, number, Format("{0}:{1}: {2}", fileName, number, why)};
        previousTime = a.time;
        script.actions_.push_back(a);
    }
    return {std::move(script), 0, {}};
}

InputScript::ParseResult InputScript::Load(const std::string& path) {
    std::error_code ec;
    auto text = File::Read(path, FileCaps::kScript, ec);
    if (!text)
        return {std::nullopt, 0,
                Format("{0}: cannot read the input script: {1}", path,
                       File::Why(ec, FileCaps::kScript))};
    return Parse(*text, path);
}

Event<InputScript::Network>& InputScript::onNetwork() {
    // One event shared by all scripts, created on first use, so listeners need no script instance.
    static Event<Network> event;
    return event;
}

// Expects now to grow from call to call. With calls at 0.99, 1.01 and 1.03, a key event at 1.0 is
// pressed in the second and released in the third. If a call comes late, all the events it has
// passed fire together, in order.
void InputScript::QueueDue(double now) {
    // Releases come before new events, so a key pressed again in this call goes up first and its
    // new down is not ignored as a repeat.
    for (engine::Key key : release_) Input::QueueKeyUp(key);
    release_.clear();
    // The tolerance keeps summed frame times from missing an event's own frame.
    for (; next_ < actions_.size() && actions_[next_].time <= now + 1e-9; ++next_) {
        const Action& a = actions_[next_];
        Fire(a);
        if (a.kind == Kind::Key) release_.push_back(a.key);
    }
}

}  // namespace engine
