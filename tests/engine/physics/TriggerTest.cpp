/*
 * Checks trigger contacts between 2D colliders and the shape geometry beneath them. Objects made
 * through the fixture carry a ContactLog, which appends the callbacks it hears to one shared
 * journal, so a test moves, disables or destroys an object, runs fixed steps and compares the
 * journal's text and order. Time is counted in fixed steps, read from a StepCounter on its own
 * object, because contacts change there and not once a frame. The last two tests leave the journal
 * aside and check world shapes through point queries and Shape2D directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/TestApp.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

using Journal = std::vector<std::string>;

// Writes "self.Enter(other)" and the like.
class ContactLog : public engine::Component {
public:
    // The log does not own the journal. All logs of a test write to the same one, which is what
    // makes the order of calls between two objects visible.
    explicit ContactLog(Journal* journal) : journal_(journal) {}
    void OnTriggerEnter2D(Collider2D* other) override {
        Note("Enter", other);
        // Runs after the entry is written, so an exit that the hook causes is logged behind the
        // enter that led to it.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }
    std::function<void(Collider2D*)> onEnter;

private:
    void Note(const char* what, Collider2D* other) {
        // Both names are read during the call, so even an exit caused by a destroy needs an other
        // collider whose object can still be reached.
        journal_->push_back(gameObject()->name() + "." + what + "(" + other->gameObject()->name() +
                            ")");
    }
    Journal* journal_;
};

class StepCounter : public engine::Component {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class Triggers : public ::testing::Test {
protected:
    testing_support::TestApp app;
    Journal journal;
    // Members are initialised in declaration order, so app is up before this object is created.
    // Steps reads through this pointer, so a test that resets the engine has to make a new clock.
    StepCounter* clock = GameObject::Create("clock")->AddComponent<StepCounter>();

    GameObject* Object(const std::string& name, Vector3 position,
                       engine::Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        // The log goes on before the caller adds a collider, so it is in place for the first
        // contact.
        go->AddComponent<ContactLog>(&journal);
        return go;
    }
    CircleCollider2D* Circle(const std::string& name, Vector3 position, bool trigger) {
        auto* c = Object(name, position)->AddComponent<CircleCollider2D>();
        c->isTrigger = trigger;
        return c;
    }
    // Runs frames until n more fixed steps (and so trigger passes) have run.
    void Steps(int n) {
        // The target is relative to the steps already run. Looping on the count, not calling
        // app.Step n times, avoids assuming that one frame holds exactly one fixed step.
        int target = clock->steps + n;
        while (clock->steps < target) app.Step();
    }
    int Count(const std::string& entry) const {
        return int(std::count(journal.begin(), journal.end(), entry));
    }
};

TEST_F(Triggers, EnterOnceStayEachLaterStepExitOnce) {
    Circle("a", {0, 0}, true);
    auto* b = Object("b", {3, 0})->AddComponent<BoxCollider2D>();
    Steps(2);
    EXPECT_TRUE(journal.empty());
    // The circle reaches x = 0.5, so from x = 0.8 the box overlaps it as soon as its half width is
    // above 0.3.
    b->transform()->SetPosition({0.8f, 0});
    Steps(5);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "a.Enter(b)") << "the collider enabled first hears first";
    EXPECT_EQ(journal[1], "b.Enter(a)");
    EXPECT_EQ(Count("a.Enter(b)"), 1);
    EXPECT_EQ(Count("b.Enter(a)"), 1);
    // Five steps ran since the move: the first gave the enter and the other four a stay each.
    EXPECT_EQ(Count("a.Stay(b)"), 4);
    EXPECT_EQ(Count("b.Stay(a)"), 4);
    journal.clear();
    b->transform()->SetPosition({3, 0});
    // Three steps, though one would end the contact: the extra two show that the exit is not
    // repeated.
    Steps(3);
    EXPECT_EQ(journal, (Journal{"a.Exit(b)", "b.Exit(a)"}));
    EXPECT_EQ(engine::Physics2D::contactCount(), 0u);
}

// Each case ends an existing contact in a different way, then checks who hears of it. Disabling
// only the collider leaves b's object active, so its log gets an exit too; once the object or its
// parent is inactive, or the object is destroyed, only a is told.
TEST_F(Triggers, LeavingTheTriggerPassEndsContactsAtOnce) {
    struct Case {
        const char* how;
        std::function<void(Collider2D*)> end;
        Journal expected;  // at once; for a destroy, when it takes effect at the frame end
        std::function<void(Collider2D*)> undo;
    };
    auto holder = [](Collider2D* c) { return c->transform()->parent()->gameObject(); };
    const Case cases[] = {
        {"collider disabled",
         [](Collider2D* c) { c->SetEnabled(false); },
         {"a.Exit(b)", "b.Exit(a)"},
         [](Collider2D* c) { c->SetEnabled(true); }},
        {"object deactivated",
         [](Collider2D* c) { c->gameObject()->SetActive(false); },
         {"a.Exit(b)"},
         [](Collider2D* c) { c->gameObject()->SetActive(true); }},
        {"parent deactivated",
         [&](Collider2D* c) { holder(c)->SetActive(false); },
         {"a.Exit(b)"},
         [&](Collider2D* c) { holder(c)->SetActive(true); }},
        {"object destroyed",
         [](Collider2D* c) { engine::Destroy(c->gameObject()); },
         {"a.Exit(b)"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Every case starts from an empty engine, so no object or contact of the case before can
        // add entries. The clock has to be made again before Steps is called.
        engine::Engine::Get().Reset();
        clock = GameObject::Create("clock")->AddComponent<StepCounter>();
        Circle("a", {0, 0}, true);
        auto* parent = GameObject::Create("holder");
        auto* b = Object("b", {0.5f, 0}, parent->transform())->AddComponent<CircleCollider2D>();
        // Gets the enter and the first stays over with, so that after the clear the journal holds
        // only what c.end causes.
        Steps(2);
        journal.clear();
        c.end(b);
        // The null undo marks the destroy case, which cannot be reversed and needs a frame to take
        // effect. The other cases must have logged their exits already, with no step in between.
        if (!c.undo) {
            app.Step();
            std::erase(journal, "a.Stay(b)");  // the pass may run before the frame ends
        }
        EXPECT_EQ(journal, c.expected);
        journal.clear();
        Steps(2);
        EXPECT_TRUE(journal.empty()) << "nothing more while it stays out";
        if (!c.undo) continue;
        c.undo(b);
        Steps(1);
        // Coming back counts as a new contact, so both sides hear an enter and not a stay.
        EXPECT_EQ(journal, (Journal{"a.Enter(b)", "b.Enter(a)"}));
    }
}

// The solid circles overlap but neither is a trigger; the circle and box of "both" overlap and
// include a trigger but share an object. Each pair fails exactly one of the two conditions.
TEST_F(Triggers, OnlyPairsWithATriggerOnDifferentObjectsMeet) {
    Circle("solid1", {0, 0}, false);
    Circle("solid2", {0.1f, 0}, false);
    auto* both = Circle("both", {5, 0}, true);
    both->gameObject()->AddComponent<BoxCollider2D>();
    Steps(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Triggers, AHandlerEndingTheContactCutsTheRestOfItsDelivery) {
    auto* a = Circle("a", {0, 0}, true);
    // Not a trigger itself: one trigger in the pair is enough for both sides to be called.
    Circle("b", {0.5f, 0}, false);
    // Disables b while the enter is still being delivered. Collider a hears first, so its exit
    // follows at once, before b's turn has come.
    a->GetComponent<ContactLog>()->onEnter = [&](Collider2D* other) { other->SetEnabled(false); };
    Steps(2);
    EXPECT_EQ(journal, (Journal{"a.Enter(b)", "a.Exit(b)"}))
        << "b never entered, so it is owed no exit and gets no enter after the end";
}

TEST_F(Triggers, WorldShapesFollowPositionRotationScaleAndOffset) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* box = GameObject::Create("box", parent->transform())->AddComponent<BoxCollider2D>();
    box->transform()->SetLocalRotation(90);
    box->size = {2, 1};  // 4 x 2 in the world, turned upright: x in [9, 11], y in [-2, 2]
    auto* circle =
        GameObject::Create("circle", parent->transform())->AddComponent<CircleCollider2D>();
    // With the parent's scale of 2 the world scale is (1, 3). The larger axis sets the radius, 0.5
    // * 3 = 1.5, and the y scale carries the offset from 2 to 6.
    circle->gameObject()->transform()->SetLocalScale({0.5f, 1.5f, 1});
    circle->offset = {0, 2};  // at (10, 6) in the world, radius 0.5 * 2 * 1.5 = 1.5
    struct Probe {
        Vector2 point;
        Collider2D* expected;
    };
    // The points sit just inside or outside the edges. (11.5, 0) would hit the box had it not been
    // turned, as it would then span x from 8 to 12; (11.4, 6) would miss the circle if its radius
    // followed the x scale of 1.
    const Probe probes[] = {
        {{10, 1.9f}, box},    {{10.9f, -1.9f}, box}, {{11.5f, 0}, nullptr}, {{10, 2.5f}, nullptr},
        {{10, 7.4f}, circle}, {{11.4f, 6}, circle},  {{10, 7.6f}, nullptr},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.point.x << ", " << p.point.y);
        auto hits = engine::Physics2D::OverlapPoint(p.point);
        if (p.expected)
            EXPECT_EQ(hits, std::vector<Collider2D*>{p.expected});
        else
            EXPECT_TRUE(hits.empty());
    }
}

TEST(Shape2D, OverlapsAcrossKindsAndRotations) {
    using engine::Shape2D;
    struct Case {
        const char* what;
        Shape2D p, q;
        bool overlap;
    };
    // The second argument is half the size, so this box spans -1 to 1 on both axes.
    Shape2D unitBox = Shape2D::Box({0, 0}, {1, 1}, 0);
    Shape2D diamond = Shape2D::Box({0, 0}, {1, 1}, 45);  // corners on the axes at 1.414
    // The near misses are picked to defeat a plain bounds test. The corner (1, 1) is 0.85 from
    // (1.6, 1.6), just over the radius of 0.8. The last box has its nearest corner at (1.3, 0.3),
    // whose sum of 1.6 lies beyond the diamond's edge at x + y = 1.414, although their bounds
    // overlap.
    const Case cases[] = {
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.1f, 0}, 1), false},
        {"circles crossing", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({1.9f, 0}, 1), true},
        {"circle near a box corner", unitBox, Shape2D::Circle({1.6f, 1.6f}, 0.8f), false},
        {"circle over a box edge", unitBox, Shape2D::Circle({1.7f, 0}, 0.8f), true},
        {"circle inside a box", Shape2D::Circle({0.2f, 0}, 0.1f), unitBox, true},
        {"boxes touching only", unitBox, Shape2D::Box({2, 0}, {1, 1}, 0), false},
        {"diamond corner into a box", diamond, Shape2D::Box({2.3f, 0}, {1, 1}, 0), true},
        {"box corner beside a diamond", diamond, Shape2D::Box({2.3f, 1.3f}, {1, 1}, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.p.Overlaps(c.q), c.overlap) << c.what;
        // The answer must not depend on which shape is asked, which matters most for the mixed
        // circle and box pairs.
        EXPECT_EQ(c.q.Overlaps(c.p), c.overlap) << c.what << " (swapped)";
    }
}

}  // namespace
