#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/foundation/Accelerometer.h"
#include "support/TestApp.h"

namespace {

using engine::Input;
using engine::Vector3;

// Gravity and a slow tilt are no shake; a shake of the device is one on each frame it lasts.
TEST(Accelerometer, OnlyASharpChangeAgainstTheFilteredReadingIsAShake) {
    testing_support::TestApp app;
    app.Load("Empty");
    Input::SetAcceleration({0, -1, 0});
    auto* accelerometer =
        engine::GameObject::Create("Device")->AddComponent<Quillomar::Accelerometer>();
    int shakes = 0;
    accelerometer->OnShake.Add([&] { ++shakes; });
    app.StepSeconds(1);
    for (int i = 0; i <= 60; ++i) {  // tilted to the side over a second
        Input::SetAcceleration({i / 60.0f, -1 + i / 120.0f, 0});
        app.Step();
    }
    EXPECT_EQ(shakes, 0);
    Input::QueueShake();
    app.Step(Input::kShakeFrames + 2);
    EXPECT_GE(shakes, Input::kShakeFrames - 1);
    EXPECT_LE(shakes, Input::kShakeFrames);
}

}  // namespace
