/*
 * Collects raw pointer, key and shake events in a queue and applies them in queue order. The queue
 * functions only append; ProcessEvents clears the downs and ups of the frame before, adds the
 * script's due events and applies the queue, updating the polled state and calling EventSystem for
 * the pointer. The getters read that state, so a queued event shows only once ProcessEvents has
 * applied it. Acceleration and touch settings bypass the queue and take effect at once.
 */
#include "Input.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "EventSystem.h"
#include "InputScript.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

enum class Raw { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Shake };

struct RawEvent {
    Raw kind;
    Vector2 point;
    Key key = Key::Escape;
};

struct State {
    static constexpr size_t kKeys = size_t(Key::kCount);
    // held lasts from down to up; down and up last for one frame.
    bool held[kKeys] = {}, down[kKeys] = {}, up[kKeys] = {};
    bool pressed = false, pressedNow = false, releasedNow = false;
    Vector2 pointer;
    Vector3 platformAcceleration;
    int shakeFramesLeft = 0;
    bool multiTouch = false;
    int otherTouches = 0;
    std::vector<RawEvent> queue;  // keeps its capacity
    std::unique_ptr<InputScript> script;

    State() { queue.reserve(64); }

    void Clear() {
        ForgetFrame();
        std::fill(std::begin(held), std::end(held), false);
        pressed = false;
        pointer = {};
        platformAcceleration = {};
        shakeFramesLeft = 0;
        multiTouch = false;
        otherTouches = 0;
        queue.clear();
        script.reset();
    }

    // The downs and ups of the frame before.
    void ForgetFrame() {
        std::fill(std::begin(down), std::end(down), false);
        std::fill(std::begin(up), std::end(up), false);
        pressedNow = releasedNow = false;
    }

    void Frame() {
        ForgetFrame();
        // Counted down before the queue is applied, so a shake arriving now keeps its full count
        // for this frame.
        if (shakeFramesLeft > 0) --shakeFramesLeft;
        // Due script events go behind those already queued and run in the same pass.
        if (script) script->QueueDue(Time::realtimeAsDouble());
        // Handlers may queue more; those run in this pass too.
        for (size_t i = 0; i < queue.size(); ++i) Apply(queue[i]);
        queue.clear();
    }

    // Takes the event by value, because a handler may queue more and move the queue's storage.
    void Apply(RawEvent e) {
        switch (e.kind) {
            case Raw::PointerDown:
                // A second down while pressed is ignored, so it cannot restart the gesture under
                // way.
                if (pressed) return;
                // Set before EventSystem runs, so handlers that poll Input see the press.
                pressed = pressedNow = true;
                pointer = e.point;
                EventSystem::PointerDown(e.point);
                return;
            case Raw::PointerMove:
                pointer = e.point;
                if (pressed) EventSystem::PointerMove(e.point);
                return;
            case Raw::PointerUp:
                if (!pressed) return;
                pressed = false;
                releasedNow = true;
                pointer = e.point;
                EventSystem::PointerUp(e.point);
                return;
            case Raw::KeyDown:
                // Repeated downs of a held key do not raise down again.
                if (held[size_t(e.key)]) return;
                held[size_t(e.key)] = down[size_t(e.key)] = true;
                return;
            case Raw::KeyUp:
                if (!held[size_t(e.key)]) return;
                // down stays set: a key pressed and released in one frame reads held false, down
                // and up true.
                held[size_t(e.key)] = false;
                up[size_t(e.key)] = true;
                return;
            case Raw::Shake:
                shakeFramesLeft = Input::kShakeFrames;
                return;
        }
    }
};

State& S() {
    static State state;
    return state;
}

bool Valid(Key key) {
    // Also rejects kCount, which is no index into the arrays.
    return size_t(key) < State::kKeys;
}

}  // namespace

bool Input::GetKey(Key key) {
    return Valid(key) && S().held[size_t(key)];
}
bool Input::GetKeyDown(Key key) {
    return Valid(key) && S().down[size_t(key)];
}
bool Input::GetKeyUp(Key key) {
    return Valid(key) && S().up[size_t(key)];
}

bool Input::GetMouseButton(int button) {
    return button == 0 && S().pressed;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().pressedNow;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().releasedNow;
}
Vector3 Input::mousePosition() {
    return S().pointer;
}
int Input::touchCount() {
    const State& s = S();
    // One press and 2 other touches give 3 with multi-touch on, 1 with it off.
    return (s.pressed ? 1 : 0) + (s.multiTouch ? s.otherTouches : 0);
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}
void Input::SetOtherTouchCount(int fingers) {
    S().otherTouches = std::max(0, fingers);
}

Vector3 Input::acceleration() {
    State& s = S();
    if (s.shakeFramesLeft == 0) return s.platformAcceleration;
    // The sign flips as the count falls: 3 gives plus, 2 minus, 1 plus, and 0 leaves the platform
    // value alone.
    float side = s.shakeFramesLeft % 2 ? kShakeStrength : -kShakeStrength;
    return s.platformAcceleration + Vector3(side, 0, 0);
}

void Input::ProcessEvents() {
    // A second call in the same frame would wipe that frame's downs and ups.
    S().Frame();
}
void Input::Reset() {
    S().Clear();
}

namespace {
// Every pointer event enters here: a point that is not a finite number is dropped, so nothing
// dragged is sent to it.
void QueuePointer(Raw kind, Vector2 screen) {
    if (std::isfinite(screen.x) && std::isfinite(screen.y)) S().queue.push_back({kind, screen});
}
}  // namespace

void Input::QueuePointerDown(Vector2 screen) {
    QueuePointer(Raw::PointerDown, screen);
}
void Input::QueuePointerMove(Vector2 screen) {
    QueuePointer(Raw::PointerMove, screen);
}
void Input::QueuePointerUp(Vector2 screen) {
    QueuePointer(Raw::PointerUp, screen);
}
void Input::QueueKeyDown(Key key) {
    // Checked here because Apply indexes the arrays without a check.
    if (Valid(key)) S().queue.push_back({Raw::KeyDown, {}, key});
}
void Input::QueueKeyUp(Key key) {
    if (Valid(key)) S().queue.push_back({Raw::KeyUp, {}, key});
}
void Input::QueueShake() {
    S().queue.push_back({Raw::Shake});
}
void Input::SetAcceleration(Vector3 g) {
    S().platformAcceleration = g;
}

void Input::PlayScript(InputScript script) {
    Log::Info("Replaying {0} input events", script.actions().size());
    // Replaces a script that is still playing.
    S().script = std::make_unique<InputScript>(std::move(script));
}

}  // namespace engine
