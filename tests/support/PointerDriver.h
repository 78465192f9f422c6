#pragma once
// Drives the pointer and keys the way a backend does, through Input's queue, running frames
// after each event so the event system sees it. World points go to the screen through the main
// camera (EventSystem::WorldToScreen), so a test names the positions it cares about:
//
//   PointerDriver pointer;
//   pointer.Drag(tooth->transform()->position(), mouthCentre);   // press, 10 moves, release
//   pointer.Tap({1.5f, -2});
//   pointer.PressKey(engine::Key::Escape);
#include "engine/input/Key.h"
#include "engine/util/Math.h"

namespace testing_support {

class PointerDriver {
public:
    explicit PointerDriver(int framesPerEvent = 1) : framesPerEvent_(framesPerEvent) {}

    // World points on z = 0.
    void Press(engine::Vector3 world) { PressScreen(ToScreen(world)); }
    void Move(engine::Vector3 world) { MoveScreen(ToScreen(world)); }
    void Release(engine::Vector3 world) { ReleaseScreen(ToScreen(world)); }
    // Where the pointer was last put.
    void Release() { ReleaseScreen(last_); }
    void Tap(engine::Vector3 world) { TapScreen(ToScreen(world)); }
    // Press at `from`, `steps` even moves ending on `to`, release there.
    void Drag(engine::Vector3 from, engine::Vector3 to, int steps = 10);

    // Screen pixels, origin at the bottom left.
    void PressScreen(engine::Vector2 screen);
    void MoveScreen(engine::Vector2 screen);
    void ReleaseScreen(engine::Vector2 screen);
    void TapScreen(engine::Vector2 screen);

    // Down for one frame, then up.
    void PressKey(engine::Key key);
    void Shake();

    static engine::Vector2 ToScreen(engine::Vector3 world);

private:
    void RunFrames() const;

    int framesPerEvent_;
    engine::Vector2 last_;
};

}  // namespace testing_support
