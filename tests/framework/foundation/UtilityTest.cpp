/*
 * Checks small helpers: a 32-bit mask, two shuffles, a delayed call and operations on child
 * objects. The mask and shuffle tests need no app, while the last one steps an app to let frames
 * pass and destruction finish.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Time.h"
#include "framework/crosspromo/Utilities.h"
#include "framework/foundation/EnumMask.h"
#include "framework/foundation/Utility.h"
#include "support/TestApp.h"

using namespace Quillomar;

namespace {

TEST(EnumMask, BitsWrapAtThirtyTwo) {
    EnumMask m;
    // 33 wraps to bit 1, as 33 - 32 = 1, which gives the value 2.
    m.Set(33, true);
    EXPECT_EQ(m.Get(), 2);
    EXPECT_TRUE(m.Get(1));
    m.SetAll(3);
    EXPECT_EQ(m.Get(), 7);
    EXPECT_TRUE(m.IsAllSet(3));
    // 7 becomes 7 + 32 = 39. Taking away the mask 4, a value and not a bit number, leaves 35.
    m.Set(5, true);
    EXPECT_FALSE(m.IsAllSet(3)) << "a bit above the range is set";
    m.Substract(EnumMask(4));
    EXPECT_EQ(m.Get(), 35);
    EnumMask zero;
    EXPECT_EQ(zero.Invert(), EnumMask(-1));
    EXPECT_TRUE(EnumMask(0).IsAllUnset());
}

TEST(Shuffle, KeepsTheElementsAndCoversEveryOrder) {
    engine::Random::Seed(9);
    std::vector<int> one{42};
    EXPECT_EQ(Utility::Shuffle(one), std::vector<int>{42});
    std::map<std::vector<int>, int> seen, seenFromEnd;
    // Three elements have 6 orders, so 600 rounds give about 100 for each; the fixed seed keeps
    // the counts repeatable.
    for (int i = 0; i < 600; ++i) {
        std::vector<int> v{1, 2, 3};
        ++seen[Utility::Shuffle(v)];
        std::vector<int> w{1, 2, 3};
        CrossPromo::Utilities::Shuffle(w);
        ++seenFromEnd[w];
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seenFromEnd.size(), 6u);
    for (auto& [order, n] : seen) EXPECT_GT(n, 60) << "far from uniform";
}

TEST(Utility, CallAfterFramesAndChildren) {
    testing_support::TestApp app;
    auto* host = engine::GameObject::Create("host")->AddComponent<engine::Component>();
    int64_t calledAt = -1;
    host->StartRoutine(Utility::CallAfterFrames(2, [&] { calledAt = engine::Time::frameCount(); }));
    app.Step(3);
    EXPECT_EQ(calledAt, 2);
    bool now = false;
    // A wait of 0 frames calls back inside StartRoutine, without a step.
    host->StartRoutine(Utility::CallAfterFrames(0, [&] { now = true; }));
    EXPECT_TRUE(now);

    auto* parent = engine::GameObject::Create("parent");
    engine::GameObject::Create("a", parent->transform());
    engine::GameObject::Create("b", parent->transform())->SetActive(false);
    EXPECT_EQ(Utility::GetFirstInactiveChildren(parent->transform())->gameObject()->name(), "b");
    Utility::DestroyAllChildren(parent->transform());
    app.Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

}  // namespace
