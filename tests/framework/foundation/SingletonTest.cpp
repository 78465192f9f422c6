/*
 * Checks which instance a singleton publishes under each duplicate policy, and how a missing one
 * is reported. One scenario is a template over the policy: it makes two instances, destroys the
 * published one and makes a third, noting what it sees in a small record. A table pairs each
 * policy's scenario with the record it must give, and runs it in an app of its own. The second
 * test needs its look-ups in order, because the log is read between them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/foundation/Singleton.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;

namespace {

// The policy is part of the type, so each policy gets a class, and a published instance, of its
// own.
template <SingletonPolicy Policy>
class Published : public Singleton<Published<Policy>, Policy> {};

struct Outcome {
    std::string instanceOfTwo;  // the object published after "first" and then "second"
    bool duplicateKept = false;
    bool emptyOnceDestroyed = false;
    std::string instanceAfterwards;  // after one more is made
};

bool operator==(const Outcome& a, const Outcome& b) {
    return a.instanceOfTwo == b.instanceOfTwo && a.duplicateKept == b.duplicateKept &&
           a.emptyOnceDestroyed == b.emptyOnceDestroyed &&
           a.instanceAfterwards == b.instanceAfterwards;
}

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{" << o.instanceOfTwo << ", kept " << o.duplicateKept << ", empty "
              << o.emptyOnceDestroyed << ", then " << o.instanceAfterwards << "}";
}

std::string NameOf(const engine::Component* c) {
    return c ? c->gameObject()->name() : "none";
}

// Two instances in turn, the published one destroyed, then a third.
template <SingletonPolicy Policy>
Outcome Play(testing_support::TestApp& app) {
    using T = Published<Policy>;
    GameObject::Create("first")->AddComponent<T>();
    // Held through a Ref rather than a plain pointer, so that it can be asked after the step
    // whether the object still exists.
    engine::Ref<GameObject> second = GameObject::Create("second");
    second->AddComponent<T>();
    app.Step();
    // Fills only the first two members; the other two keep their defaults until the lines below
    // set them.
    Outcome o{NameOf(T::Instance()), bool(second)};
    engine::Destroy(T::Instance()->gameObject());
    app.Step();
    // Under FirstWins the object "second" is still alive here, yet the look-up gives null: a
    // surviving duplicate does not move up into the empty place.
    o.emptyOnceDestroyed = T::Instance() == nullptr;
    GameObject::Create("third")->AddComponent<T>();
    // Read without a step in between, so the third instance has to be published as soon as the
    // component is added.
    o.instanceAfterwards = NameOf(T::Instance());
    return o;
}

TEST(Singleton, EachPolicyPublishesTheInstanceItNames) {
    struct Row {
        const char* policy;
        Outcome (*play)(testing_support::TestApp&);
        Outcome expected;
    };
    const Row rows[] = {
        {"LastWins", Play<SingletonPolicy::LastWins>, {"second", true, true, "third"}},
        {"FirstWins", Play<SingletonPolicy::FirstWins>, {"first", true, true, "third"}},
        {"FirstWinsDestroyDuplicates",
         Play<SingletonPolicy::FirstWinsDestroyDuplicates>,
         {"first", false, true, "third"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.policy);
        testing_support::TestApp app;
        EXPECT_EQ(row.play(app), row.expected);
    }
}

class Needed : public Singleton<Needed> {};
class AlsoNeeded : public Singleton<AlsoNeeded> {};

// A missing service a caller needs says so once per type, and the look-up still answers.
TEST(Singleton, ARequiredMissingInstanceIsLoggedOncePerType) {
    testing_support::TestApp app;
    EXPECT_EQ(Needed::Instance(), nullptr);
    // Must come before the first Required(), which writes the very message this line expects to be
    // absent.
    EXPECT_FALSE(app.log().Contains("Missing service")) << "an optional look-up stays quiet";
    EXPECT_EQ(Needed::Required(), nullptr);
    EXPECT_EQ(Needed::Required(), nullptr);
    EXPECT_EQ(AlsoNeeded::Required(), nullptr);
    EXPECT_EQ(app.log().Count("Missing service: Needed"), 1u);
    EXPECT_EQ(app.log().Count("Missing service: AlsoNeeded"), 1u);
    auto* made = GameObject::Create("needed")->AddComponent<Needed>();
    EXPECT_EQ(Needed::Required(), made);
}

}  // namespace
