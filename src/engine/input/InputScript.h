#pragma once
// Input replayed at given times, one event a line:
//
//   # comment                      blank lines and everything after '#' are ignored
//   0.5 down 640 360               pointer down at screen pixels, origin at the TOP LEFT
//   0.6 move 700 360               (as a person reads a screenshot), x to the right, y down
//   0.7 up 700 360
//   1.0 down world 0.5 -1.2        the same at a world point (z = 0), through Camera::main()
//   2.0 key Escape                 a key pressed for one frame (names as in Key.h, any case)
//   2.5 keydown Space              a key held down ... and released
//   2.9 keyup Space
//   3.0 shake                      a shake of the device (Input::QueueShake)
//   4.0 pause                      the app goes to the background (focus lost, then paused)
//   5.0 resume                     ... and comes back (resumed, then focused)
//   6.0 network off|wifi|carrier   the device's network changes (raises onNetwork())
//   7.0 stall 6                    the main thread sleeps for 6 s of wall time, as a hang would
//
// The first number is seconds of real time since start-up; times never go backwards. An event
// is queued in the Input phase of the first frame whose real time has reached it, and converted
// to bottom-left screen pixels then (Screen size and camera of that moment).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Key.h"
#include "engine/core/Event.h"
#include "engine/util/Math.h"

namespace engine {

class InputScript {
public:
    enum class Kind { Down, Move, Up, Key, KeyDown, KeyUp, Shake, Pause, Resume, Network, Stall };
    enum class Network { Off, Wifi, Carrier };

    struct Action {
        double time = 0;
        Kind kind = Kind::Shake;
        bool world = false;  // point is in world units, else top-left screen pixels
        Vector2 point;
        engine::Key key = engine::Key::Escape;
        Network network = Network::Off;
        double stallSeconds = 0;
        int line = 0;
    };

    struct ParseResult;

    // The whole text, stopping at the first malformed line.
    static ParseResult Parse(std::string_view text, std::string_view fileName);
    // The file at path; an unreadable file is an error at line 0.
    static ParseResult Load(const std::string& path);

    const std::vector<Action>& actions() const { return actions_; }
    bool finished() const { return next_ >= actions_.size() && release_.empty(); }

    // Queues the actions due at `now` (seconds of real time) and releases the keys that the
    // previous call pressed.
    void QueueDue(double now);

    // Raised on the main thread by a "network" line; whoever plays the device listens.
    static Event<Network>& onNetwork();

private:
    std::vector<Action> actions_;
    size_t next_ = 0;
    std::vector<engine::Key> release_;  // keys pressed by "key", let go on the next call
};

struct InputScript::ParseResult {
    std::optional<InputScript> script;  // none when a line is malformed
    int line = 0;                       // the first malformed line, from 1
    std::string error;                  // "FILE:LINE: what is wrong"
};

}  // namespace engine
