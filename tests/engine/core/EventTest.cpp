/*
 * Checks who receives an event when it is raised, as handlers come, go or die. Subscriptions are
 * told apart by object and member or by token, and a raise works over a snapshot taken when it
 * starts. The handlers write to local lists and counters, which the tests compare after the raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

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
    // The same object subscribes twice, so removing one member must leave the other in place.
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
    // Captured by reference and filled in below, before the raise in which the first handler uses
    // it.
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
        // The handler raises the event it is being called from, and the depth check ends the
        // recursion after three calls.
        if (depth < 2) e.Invoke(depth + 1);
    });
    e.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));

    // The flag makes the event drop its handlers once raised, so the second raise finds it empty.
    engine::Event<> once(true);
    int n = 0;
    once.Add([&] { ++n; });
    once.Invoke();
    once.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(once.empty());
}

// A subscriber that is an engine object, so the event can tell when it dies.
struct Listener : engine::Object {
    explicit Listener(int* hits) : hits(hits) {}
    void Hit(int) { ++*hits; }
    int* hits;
};

TEST(Event, SkipsAndDropsASubscriberDestroyedWithoutRemovingItself) {
    int hits = 0;
    engine::Event<int> e;
    auto gone = std::make_unique<Listener>(&hits);
    Listener kept(&hits);
    e.Add(gone.get(), &Listener::Hit);
    e.Add(&kept, &Listener::Hit);
    // The listener dies while still subscribed; calling it would use freed memory.
    gone.reset();
    e.Invoke(1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(e.count(), 1u) << "the dead subscription is dropped";

    // Destroyed by an earlier handler of the same raise: the snapshot does not call it either.
    auto doomed = std::make_unique<Listener>(&hits);
    engine::Event<int> raised;
    // On the second raise `doomed` is already null, so this does nothing and only `kept` adds a
    // hit.
    raised.Add([&](int) { doomed.reset(); });
    raised.Add(doomed.get(), &Listener::Hit);
    raised.Add(&kept, &Listener::Hit);
    raised.Invoke(1);
    EXPECT_EQ(hits, 2);
    raised.Invoke(1);
    EXPECT_EQ(hits, 3);
    // The lambda and `kept` remain.
    EXPECT_EQ(raised.count(), 2u);
}

}  // namespace
