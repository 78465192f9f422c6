#pragma once
// A headless engine at 60 frames a second, and a plain float for tweens to drive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "support/TestApp.h"

namespace tween_test {

// A value outside any object; a tween on it has no target.
struct Box {
    float x = 0;
    engine::Tween To(float end, float duration) {
        return engine::Tween::To(
            nullptr, [this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};

class TweenFixture : public ::testing::Test {
protected:
    testing_support::TestApp app;
    std::vector<std::string> journal;

    int frame = 0;  // frames run; the first is 1

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            app.Step();
        }
    }
    // A callback that writes "what@N" in the journal, N the frame it ran in.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(frame)); };
    }
};

}  // namespace tween_test
