#pragma once
// Keys, the one pointer (the mouse or the first touch) and the accelerometer, as game code reads
// them during a frame.
//
// Backends feed raw input through the Queue functions, on the main thread (the SDL backend from
// PollEvents). The queue is worked through in order in the Input phase of the next frame: key
// and button states change, and each pointer event goes on to the EventSystem. A down or up
// reads true from that Input phase until the next frame's, so for exactly one frame, FixedUpdate
// included. A second down while held (key repeat, a stray touch) is ignored, as is an up while
// released.
//
// Screen points are pixels with the origin at the bottom left of the game view (Screen); backends
// convert from window coordinates.
#include "Key.h"
#include "engine/util/Math.h"

namespace engine {

class InputScript;

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Button 0 is the pointer; other buttons never read true.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Where the pointer was last seen; z is 0.
    static Vector3 mousePosition();
    // The pointer counts as one touch while it is pressed, mouse or not; with multi-touch on,
    // the other fingers on the screen count too. Off by default: a small child's palm resting
    // on the screen is no second touch.
    static int touchCount();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // In g: what the platform set, and while a shake lasts a strong sideways push that flips
    // direction every frame.
    static Vector3 acceleration();

    // Raw input, for backends and tests.
    static void QueuePointerDown(Vector2 screen);
    static void QueuePointerMove(Vector2 screen);
    static void QueuePointerUp(Vector2 screen);
    static void QueueKeyDown(Key key);
    static void QueueKeyUp(Key key);
    // A shake of the device, for kShakeFrames frames.
    static void QueueShake();
    // Fingers on the screen besides the one that is the pointer.
    static void SetOtherTouchCount(int fingers);
    // The platform's accelerometer reading, in g; zero on desktop.
    static void SetAcceleration(Vector3 g);

    // Replays the script: at the start of each Input phase its due events join the queue.
    static void PlayScript(InputScript script);

    static constexpr int kShakeFrames = 8;
    static constexpr float kShakeStrength = 3;  // g

private:
    friend class Engine;
    // The Input phase: forgets the last frame's downs and ups, then works through the queue.
    static void ProcessEvents();
    // Releases everything and drops the queue and the script (an engine reset).
    static void Reset();
};

}  // namespace engine
