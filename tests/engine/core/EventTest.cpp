#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Counter {
    std::vector<std::string>* calls;
    std::string name;
    void Hit(int v) { calls->push_back(name + std::to_string(v)); }
    void Other(int v) { calls->push_back(name + "other" + std::to_string(v)); }
};

TEST(Event, RemovesByObjectAndMember) {
    std::vector<std::string> calls;
    Counter a{&calls, "a"}, b{&calls, "b"};
    engine::Event<int> e;
    e.Add(&a, &Counter::Hit);
    e.Add(&a, &Counter::Other);
    e.Add(&b, &Counter::Hit);
    e.Remove(&a, &Counter::Hit);
    e.Remove(&b, &Counter::Other);  // not subscribed: nothing happens
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"aother1", "b1"}));
}

TEST(Event, DeliversOverASnapshotInSubscriptionOrder) {
    engine::Event<> e;
    std::vector<std::string> calls;
    engine::EventToken second;
    e.Add([&] {
        calls.push_back("first");
        e.Remove(second);                         // still called in this raise
        e.Add([&] { calls.push_back("late"); });  // not called in this raise
    });
    second = e.Add([&] { calls.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, NestedRaisesAndOneShot) {
    engine::Event<int> e;
    std::vector<int> seen;
    e.Add([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) e.Invoke(depth + 1);
    });
    e.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));

    engine::Event<> once(true);
    int n = 0;
    once.Add([&] { ++n; });
    once.Invoke();
    once.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(once.empty());
}

}  // namespace
