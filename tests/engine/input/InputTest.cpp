/*
 * Checks how queued input becomes the state that game code reads. Events are queued between frames
 * and applied when the app steps; after that the down and up flags hold for that one frame, while
 * held keys, buttons and the pointer position last until changed. A watcher component reads the
 * state from inside Update and FixedUpdate, and the other tests read it between steps. Pointer
 * input that is not finite and the simulated shake are covered as well.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/TestApp.h"

using engine::Input;
using engine::Key;
using engine::Vector3;

namespace {

// What Update and FixedUpdate read of Space each frame and step.
class SpaceWatcher : public engine::Component {
public:
    void Update() override { frames.push_back(Read()); }
    void FixedUpdate() override { steps.push_back(Read()); }
    // One entry per call, so the index in frames is the number of the frame, from 0.
    std::vector<std::string> frames, steps;

private:
    // Packs the three answers into fixed places, down, held, up: "DH-" is the frame of a press,
    // "--U" that of a release.
    static std::string Read() {
        return std::string(Input::GetKeyDown(Key::Space) ? "D" : "-") +
               (Input::GetKey(Key::Space) ? "H" : "-") + (Input::GetKeyUp(Key::Space) ? "U" : "-");
    }
};

TEST(Input, KeyDownAndUpHoldForExactlyOneFrame) {
    testing_support::TestApp app;
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<SpaceWatcher>();
    app.Step();
    Input::QueueKeyDown(Key::Space);
    EXPECT_FALSE(Input::GetKeyDown(Key::Space)) << "queued input waits for the Input phase";
    app.Step(2);
    // Must not give a second "D", as the key is already down: the fourth entry stays "-H-".
    Input::QueueKeyDown(Key::Space);  // a repeat while held
    app.Step();
    Input::QueueKeyUp(Key::Space);
    app.Step(2);
    // One frame before the press, two after it, one after the repeat and two after the release.
    // The key no longer counts as held in the frame of its release.
    EXPECT_EQ(watcher->frames,
              (std::vector<std::string>{"---", "DH-", "-H-", "-H-", "--U", "---"}));
    // With 1/60 s frames the second frame holds the first 0.02 s step.
    ASSERT_FALSE(watcher->steps.empty());
    EXPECT_EQ(watcher->steps[0], "DH-") << "a step in the frame of the press sees it";
}

// A point that is not a finite number is no point: the pointer stays where it was.
TEST(Input, NonFinitePointerInputIsDropped) {
    testing_support::TestApp app;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Sets the position and the held button that the dropped events below must leave alone.
    Input::QueuePointerDown({100, 50});
    app.Step();
    // One bad coordinate is enough, in x or in y, even when the other is an ordinary number.
    for (engine::Vector2 queued : {engine::Vector2{nan, 60}, {120, inf}, {-inf, 10}}) {
        Input::QueuePointerMove(queued);
        Input::QueuePointerUp(queued);
        app.Step();
        EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0)) << queued.x << "," << queued.y;
        // The release is dropped whole, not just its position, so the button stays down.
        EXPECT_TRUE(Input::GetMouseButton(0));
    }
}

TEST(Input, PointerButtonPositionAndTouchCount) {
    testing_support::TestApp app;
    Input::QueuePointerDown({100, 50});
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The pointer acts as button 0 only.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 1);
    Input::QueuePointerMove({120, 60});
    app.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 60, 0));
    // No move is queued here: the release itself brings the pointer to (130, 70).
    Input::QueuePointerUp({130, 70});
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 70, 0));
    app.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, ShakeIsAStrongAlternatingPushForAFewFrames) {
    testing_support::TestApp app;
    // A sideways reading of 0 makes the shake the only source of x, while z shows that the rest of
    // the reading passes through.
    Input::SetAcceleration({0, 0, -1});
    Input::QueueShake();
    std::vector<float> sideways;
    // Runs two frames past the shake, so that its end is seen too.
    for (int i = 0; i < Input::kShakeFrames + 2; ++i) {
        app.Step();
        sideways.push_back(Input::acceleration().x);
        EXPECT_EQ(Input::acceleration().z, -1);
    }
    for (int i = 0; i < Input::kShakeFrames; ++i) {
        EXPECT_EQ(std::abs(sideways[i]), Input::kShakeStrength) << "frame " << i;
        // The first frame has none before it to compare with.
        if (i > 0) {
            EXPECT_EQ(sideways[i], -sideways[i - 1]) << "frame " << i;
        }
    }
    // The index of the first frame after the shake, as its frames run from 0 to kShakeFrames - 1.
    EXPECT_EQ(sideways[Input::kShakeFrames], 0) << "then the platform's reading again";
}

}  // namespace
