// The engine's bookkeeping checks: a broken list or scene request is named, and a debug build
// stops at it.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/TestApp.h"

namespace engine {

// Breaks the world's lists the way a wrong slot update would.
struct WorldProbe {
    // Swapping is its own undo, so a second call puts the list back in order. The enabled list
    // needs at least two entries.
    static void SwapFirstEnabled() {
        auto& enabled = World::Get().lists_[World::kEnabled];
        std::swap(enabled[0], enabled[1]);
    }
};

}  // namespace engine

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::World;

// Changes the world from inside the update pass, when the lists being walked are easiest to upset.
class Busy : public engine::Component {
public:
    void Update() override {
        if (victim) engine::Destroy(victim.get());
        if (spawn) GameObject::Create("spawned")->AddComponent<Busy>();
        // Cleared in the same update, so one request makes one object. The new Busy starts with
        // the flag off and spawns nothing itself.
        spawn = false;
    }
    engine::Ref<engine::Component> victim;
    bool spawn = false;
};

class Invariants : public ::testing::Test {
protected:
    // This style runs the test binary again for each death check instead of carrying on from a
    // bare fork, so the child repeats the test from its start.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    testing_support::TestApp app;
};

TEST_F(Invariants, WorldListsStaySoundThroughChangesMidPassAndAMisplacedEntryIsNamed) {
    auto* a = GameObject::Create("a")->AddComponent<Busy>();
    auto* b = GameObject::Create("b")->AddComponent<Busy>();
    auto* c = GameObject::Create("c")->AddComponent<Busy>();
    app.Step();
    a->victim = b;  // destroyed and spawned while the update pass runs
    a->spawn = true;
    // With c inactive for one frame and active again for the next, its entry has to leave the
    // enabled list and come back around the destroy and the spawn.
    c->gameObject()->SetActive(false);
    app.Step();
    c->gameObject()->SetActive(true);
    app.Step();
    EXPECT_EQ(World::Get().ListFault(), "");

    engine::WorldProbe::SwapFirstEnabled();
    EXPECT_NE(World::Get().ListFault().find("enabled list: "), std::string::npos)
        << World::Get().ListFault();
#ifndef NDEBUG
    // The step runs in a child process, so this process still holds the swapped list and the next
    // swap restores it.
    EXPECT_DEATH(app.Step(), "Engine invariant broken at .*enabled list");
#endif
    engine::WorldProbe::SwapFirstEnabled();
    EXPECT_EQ(World::Get().ListFault(), "");
}

TEST_F(Invariants, ALoadLeftPendingWhenTheBuildOrderChangesIsNamedAndDropped) {
    SceneManager::ClearRegistry();
    SceneManager::Register("only", [] { GameObject::Create("only-obj"); });
    ASSERT_TRUE(SceneManager::LoadScene("only"));
    EXPECT_EQ(SceneManager::SceneFault(), "");
    // The load requested above still waits for a step. With the registry empty its index 0 has no
    // scene, hence "0 of 0".
    SceneManager::ClearRegistry();
    EXPECT_EQ(SceneManager::SceneFault(), "a pending load names build index 0 of 0");
#ifndef NDEBUG
    EXPECT_DEATH(app.Step(), "a pending load names build index 0 of 0");
#else
    app.Step();
    EXPECT_TRUE(app.log().Contains("No scene with build index 0"));
    EXPECT_EQ(GameObject::Find("only-obj"), nullptr);
#endif
}

}  // namespace
