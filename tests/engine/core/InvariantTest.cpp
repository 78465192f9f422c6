// The engine's bookkeeping checks: a broken list, scene request or tween record is named, and a
// debug build stops at it.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/TestApp.h"

namespace engine {

// Breaks the world's lists the way a wrong slot update would.
struct WorldProbe {
    static void SwapFirstEnabled() {
        auto& enabled = World::Get().lists_[World::kEnabled];
        std::swap(enabled[0], enabled[1]);
    }
};

// Breaks the tween records the way a wrong list update would.
struct TweenProbe {
    static TweenManager& M() { return TweenManager::Get(); }
    static std::vector<TweenHot*>& Direct() { return M().direct_; }
    static std::vector<TweenHot*>& Others() { return M().active_; }
    static std::vector<uint32_t>& Free() { return M().free_; }
    static TweenHot& Hot(uint32_t index) { return M().Hot(index); }
    static TweenCold& Cold(uint32_t index) { return M().Cold(index); }
};

}  // namespace engine

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::World;

class Busy : public engine::Component {
public:
    void Update() override {
        if (victim) engine::Destroy(victim.get());
        if (spawn) GameObject::Create("spawned")->AddComponent<Busy>();
        spawn = false;
    }
    engine::Ref<engine::Component> victim;
    bool spawn = false;
};

class Invariants : public ::testing::Test {
protected:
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
    c->gameObject()->SetActive(false);
    app.Step();
    c->gameObject()->SetActive(true);
    app.Step();
    EXPECT_EQ(World::Get().ListFault(), "");

    engine::WorldProbe::SwapFirstEnabled();
    EXPECT_NE(World::Get().ListFault().find("enabled list: "), std::string::npos)
        << World::Get().ListFault();
#ifndef NDEBUG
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

// One of each kind of record: plain, direct, a sequence with its child, and a recycled one.
TEST_F(Invariants, TweenRecordsStaySoundAndABrokenOneIsNamed) {
    using engine::TweenProbe;
    float direct = 0, plain = 0, child = 0;
    auto plainTween = [&](float* v) {
        return engine::Tween::To(
            nullptr, [v] { return *v; }, [v](float x) { *v = x; }, 1, 10);
    };
    engine::Tween::To(nullptr, &direct, 1, 10);
    plainTween(&plain);
    engine::Sequence sequence = engine::Sequence::Create().Append(plainTween(&child));
    plainTween(&plain).Kill();
    app.Step();
    ASSERT_EQ(engine::TweenManager::Get().RecordFault(), "");

    const uint32_t sequenceIndex = sequence.id().index;
    const uint32_t childIndex = TweenProbe::Cold(sequenceIndex).items[0].child;
    struct Case {
        const char* breakage;
        std::function<void()> breakIt, mend;
        const char* fault;
    };
    const Case cases[] = {
        {"updated twice a frame", [] { TweenProbe::Others().push_back(TweenProbe::Others()[0]); },
         [] { TweenProbe::Others().pop_back(); }, "twice"},
        {"batches swapped", [] { std::swap(TweenProbe::Direct()[0], TweenProbe::Others()[0]); },
         [] { std::swap(TweenProbe::Direct()[0], TweenProbe::Others()[0]); }, "in the other batch"},
        {"a playing record handed out again",
         [] { TweenProbe::Free().push_back(TweenProbe::Others()[0]->index); },
         [] { TweenProbe::Free().pop_back(); }, "is in use and in the free list"},
        {"a record moved in the pool",
         [] { std::swap(TweenProbe::Hot(0).index, TweenProbe::Hot(1).index); },
         [] { std::swap(TweenProbe::Hot(0).index, TweenProbe::Hot(1).index); }, "thinks it is"},
        {"a child off its sequence's timeline",
         [=] { TweenProbe::Cold(sequenceIndex).items[0].child = engine::kNoTween; },
         [=] { TweenProbe::Cold(sequenceIndex).items[0].child = childIndex; },
         "not on its sequence's timeline"},
    };
    for (const Case& c : cases) {
        c.breakIt();
        EXPECT_NE(engine::TweenManager::Get().RecordFault().find(c.fault), std::string::npos)
            << c.breakage << ": " << engine::TweenManager::Get().RecordFault();
        c.mend();
        EXPECT_EQ(engine::TweenManager::Get().RecordFault(), "") << c.breakage;
    }
#ifndef NDEBUG
    TweenProbe::Free().push_back(TweenProbe::Others()[0]->index);
    EXPECT_DEATH(app.Step(), "Engine invariant broken at .*in use and in the free list");
    TweenProbe::Free().pop_back();
#endif
}

}  // namespace
