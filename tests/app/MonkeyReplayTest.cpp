// A seed replays the same child on every standard library: the monkey draws from the engine's
// own generator, never from std distributions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/Monkey.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;

// Where each press landed, in whole pixels.
class PressRecorder : public engine::Component {
public:
    std::vector<std::pair<int, int>> presses;

protected:
    void Update() override {
        if (!engine::Input::GetMouseButtonDown(0)) return;
        engine::Vector3 at = engine::Input::mousePosition();
        presses.emplace_back(int(std::lround(at.x)), int(std::lround(at.y)));
    }
};

TEST(MonkeyReplay, ASeedPinsTheFirstGestures) {
    testing_support::TestApp app{1};
    app.Load("Empty");
    auto* go = GameObject::Create("Players");
    auto* recorder = go->AddComponent<PressRecorder>();
    auto* monkey = go->AddComponent<app::Monkey>();
    monkey->seed = 3;
    monkey->seconds = 1e6;
    ASSERT_TRUE(app.StepUntil([&] { return recorder->presses.size() >= 6; }, 120));
    recorder->presses.resize(6);
    const std::vector<std::pair<int, int>> want = {{276, 387}, {693, 433},  {33, 451},
                                                   {972, 523}, {1003, 540}, {927, 531}};
    EXPECT_EQ(recorder->presses, want);
}

}  // namespace
