// The monkey player's report counts what the app's own events say happened.
#include "AppFlow.h"
#include "app/Autoplay.h"
#include "app/Monkey.h"

namespace app_flow {
namespace {

// A careful player finishes a treatment while the monkey only watches: the monkey counts it.
TEST_F(AppFlow, TheMonkeyCountsATreatmentThatEnds) {
    auto* go = GameObject::Create("Players");
    engine::DontDestroyOnLoad(go);
    auto* monkey = go->AddComponent<app::Monkey>();
    monkey->plays = false;
    monkey->seconds = 1e6;
    go->AddComponent<app::Autoplay>()->treatments = 1;
    app.Load("Splash");
    ASSERT_TRUE(app.StepUntil([&] { return monkey->report().treatments == 1; }, 300));
    EXPECT_EQ(app::Autoplay::exitStatus, 0);
    EXPECT_TRUE(monkey->report().scenes.contains("Game"));
    EXPECT_EQ(monkey->report().unguarded(), 0);
}

}  // namespace
}  // namespace app_flow
