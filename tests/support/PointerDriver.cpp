/*
 * Each action queues one input event and then runs framesPerEvent_ frames before the next; a tap
 * or drag is a chain of these. World-space calls are converted to pixels and end in the screen
 * versions, which also store the position in last_ for the Release that takes no argument.
 */
#include "PointerDriver.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace testing_support {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

void PointerDriver::RunFrames() const {
    for (int i = 0; i < framesPerEvent_; ++i) engine::Engine::Get().Frame();
}

Vector2 PointerDriver::ToScreen(Vector3 world) {
    return engine::EventSystem::WorldToScreen(world);
}

void PointerDriver::PressScreen(Vector2 screen) {
    last_ = screen;
    Input::QueuePointerDown(screen);
    RunFrames();
}

void PointerDriver::MoveScreen(Vector2 screen) {
    last_ = screen;
    Input::QueuePointerMove(screen);
    RunFrames();
}

void PointerDriver::ReleaseScreen(Vector2 screen) {
    last_ = screen;
    Input::QueuePointerUp(screen);
    RunFrames();
}

void PointerDriver::TapScreen(Vector2 screen) {
    PressScreen(screen);
    ReleaseScreen(screen);
}

void PointerDriver::Drag(Vector3 from, Vector3 to, int steps) {
    Press(from);
    // Stops one short of `to`, which the next line passes exactly: 4 steps visit 1/4, 1/2, 3/4,
    // then the end. With 0 steps only the press and release remain.
    for (int i = 1; i < steps; ++i) Move(Vector3::Lerp(from, to, float(i) / float(steps)));
    if (steps > 0) Move(to);
    Release(to);
}

void PointerDriver::PressKey(engine::Key key) {
    Input::QueueKeyDown(key);
    RunFrames();
    Input::QueueKeyUp(key);
    RunFrames();
}

void PointerDriver::Shake() {
    Input::QueueShake();
    RunFrames();
}

}  // namespace testing_support
