/*
 * Checks when components receive their callbacks as objects are built, activated, disabled,
 * instantiated and destroyed. Recorders write each call as "name.Callback" into one journal, which
 * the tests compare with an expected order. Waking happens at once or when a scene or template is
 * complete, while Start waits for the next frame and destruction for the end of one. Tests clear
 * the journal between phases so that a comparison covers one phase.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "support/TestApp.h"

using engine::GameObject;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // Both outlive the objects of the test, which use them until the app is torn down.
    engine::Event<> event;
    Journal journal;
    // Declared last because members are destroyed in reverse order: the app goes first, while its
    // objects can still write to the journal.
    testing_support::TestApp app;

    // Outside a scene or template build, the recorder wakes before this returns if its object is
    // active.
    Recorder* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Recorder>(&journal, name);
    }
    // Journal entries other than the per-frame ones.
    Journal Calls() const {
        // The filter matches any entry containing "Update", so LateUpdate is left out too.
        Journal out;
        for (auto& e : journal)
            if (e.find("Update") == std::string::npos) out.push_back(e);
        return out;
    }
};

TEST_F(Lifecycle, SceneObjectsWakeInHierarchyOrderAfterAllExist) {
    engine::SceneManager::ClearRegistry();
    std::vector<size_t> objectsSeenAtFirstAwake;
    engine::SceneManager::Register("S", [&] {
        auto* a = Make("a");
        Make("a1", a->transform());
        Make("b");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the scene is being built";
    });
    app.Load("S");
    // Each object is woken and enabled before the next one, a parent before its child and the
    // child before the parent's sibling.
    EXPECT_EQ(Calls(), (Journal{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable", "b.Awake",
                                "b.OnEnable"}));
    journal.clear();
    app.Step();
    // The frame goes phase by phase: the Start calls come first, then the updates, then the late
    // updates, each in hierarchy order.
    EXPECT_EQ(journal, (Journal{"a.Resume", "a.Start", "a1.Resume", "a1.Start", "b.Resume",
                                "b.Start", "a.Update", "a1.Update", "b.Update", "a.LateUpdate",
                                "a1.LateUpdate", "b.LateUpdate"}))
        << "Start runs before the first update of each component, told first that the app "
           "runs, as a phone tells it; a 1/60 s frame holds no "
           "fixed step yet";
}

TEST_F(Lifecycle, ActivationRunsAwakeOnceAndStartBeforeNextUpdate) {
    auto* parent = Make("p");
    auto* child = Make("c", parent->transform());
    child->recordUpdates = parent->recordUpdates = false;
    // Deactivated before a frame has run, so both components are awake but their Start is still
    // owed.
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(Calls(), (Journal{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.OnDisable",
                                "c.OnDisable"}));
    journal.clear();
    // The child is inactive through its parent while its own flag stays set, which is why
    // reactivating the parent brings it back.
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    parent->gameObject()->SetActive(true);
    app.Step();
    // Awake is not repeated, and the owed Start runs in the first frame after reactivation.
    EXPECT_EQ(Calls(),
              (Journal{"p.OnEnable", "c.OnEnable", "p.Resume", "p.Start", "c.Resume", "c.Start"}));
}

TEST_F(Lifecycle, InactiveObjectsSleepUntilActivated) {
    auto* go = GameObject::Create("sleeper");
    go->SetActive(false);
    // Adding a component to an inactive object does not wake it; Awake waits for the activation
    // below.
    auto* r = go->AddComponent<Recorder>(&journal, "s");
    app.Step(3);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(Calls(), (Journal{"s.Awake", "s.OnEnable"}));
    // Toggling the component repeats OnDisable and OnEnable but not Awake.
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(Calls(), (Journal{"s.Awake", "s.OnEnable", "s.OnDisable", "s.OnEnable"}));
}

// Enables a target while an event is being delivered.
class Activator : public engine::Component {
public:
    engine::Event<>* event = nullptr;
    Recorder* target = nullptr;
    void OnEnable() override { event->Add(this, &Activator::Fire); }
    // Clearing the target makes this act once, so later frames leave the target alone.
    void Update() override {
        if (target) target->SetEnabled(true);
        target = nullptr;
    }
    void Fire() { target->gameObject()->SetActive(true); }
};

class Listener : public Recorder {
public:
    using Recorder::Recorder;
    engine::Event<>* event = nullptr;
    // Subscribes on every enable and unsubscribes on every disable, so the listener hears the
    // event only while enabled.
    void OnEnable() override {
        Recorder::OnEnable();
        event->Add(this, &Listener::Heard);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        event->Remove(this, &Listener::Heard);
    }
    void Heard() { ++heard; }
    int heard = 0;
};

TEST_F(Lifecycle, ComponentActivatedDuringADeliveryDoesNotReceiveIt) {
    auto* listenerObject = GameObject::Create("listener");
    // Kept inactive until its fields are set: on an active object OnEnable would run inside
    // AddComponent, with `event` still null. The activator below needs the same.
    listenerObject->SetActive(false);
    auto* listener = listenerObject->AddComponent<Listener>(&journal, "l");
    listener->event = &event;
    auto* activatorObject = GameObject::Create("activator");
    activatorObject->SetActive(false);
    auto* activator = activatorObject->AddComponent<Activator>();
    activator->event = &event;
    activator->target = listener;
    activatorObject->SetActive(true);
    // A rehearsal outside a delivery: it wakes the listener, which subscribes, and the next line
    // unsubscribes it. The listener is then awake but not subscribed when the raise begins.
    activator->Fire();
    listenerObject->SetActive(false);

    // The activator's handler switches the listener on in the middle of this raise. Its new
    // subscription is not in the snapshot, so it first hears the second raise.
    event.Invoke();
    EXPECT_EQ(listener->heard, 0) << "activated by the delivery itself";
    event.Invoke();
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(Lifecycle, ComponentEnabledDuringUpdateIsNotUpdatedThatFrame) {
    auto* sleeper = Make("s");
    sleeper->SetEnabled(false);
    auto* activatorObject = GameObject::Create("activator");
    activatorObject->SetActive(false);
    auto* activator = activatorObject->AddComponent<Activator>();
    activator->event = &event;
    activator->target = sleeper;
    activatorObject->SetActive(true);
    app.Step();  // activator's Start, then its Update enables the sleeper
    // OnEnable being the last entry shows that neither Update nor LateUpdate reached the sleeper
    // in the frame that enabled it.
    EXPECT_EQ(journal.back(), "s.OnEnable");
    journal.clear();
    app.Step();
    // The owed Start comes in the following frame, ahead of the first update.
    EXPECT_EQ(journal.front(), "s.Resume");
    EXPECT_EQ(journal.at(1), "s.Start");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "s.Update"), 1);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* parent = Make("p");
    auto* child = Make("c", parent->transform());
    // These references turn false when their objects die, so they can be tested after the destroy,
    // when the raw pointers cannot.
    engine::Ref<Recorder> childRef = child;
    engine::Ref<GameObject> parentRef = parent->gameObject();
    app.Step();
    journal.clear();
    engine::Destroy(parent->gameObject());
    EXPECT_TRUE(childRef) << "still alive until the end of the frame";
    EXPECT_TRUE(Calls().empty());
    app.Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    // The whole subtree is disabled before its first OnDestroy, with the parent ahead of the child
    // in both passes.
    EXPECT_EQ(Calls(), (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.Update"), 1)
        << "updated in the frame of the request, not after";
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    auto* r = Make("x");
    engine::Ref<Recorder> ref = r;
    engine::Destroy(r);
    // `r` may still be used here, since the component lives until the end of the frame; lookups
    // already pass over it.
    EXPECT_EQ(r->gameObject()->GetComponent<Recorder>(), nullptr) << "pending destroy is hidden";
    app.Step();
    EXPECT_FALSE(ref);
    EXPECT_NE(GameObject::Find("x"), nullptr);
}

TEST_F(Lifecycle, InstantiateWakesTheTemplateOnceItIsBuilt) {
    engine::Templates::Register("pair", [&](engine::Transform* parent) {
        auto* top = GameObject::Create("top", parent);
        top->AddComponent<Recorder>(&journal, "top");
        // The top recorder has been added but must still be asleep, because the builder has not
        // returned.
        EXPECT_TRUE(journal.empty());
        GameObject::Create("inner", top->transform())->AddComponent<Recorder>(&journal, "inner");
        return top;
    });
    auto* holder = GameObject::Create("holder");
    GameObject* made = engine::Instantiate("pair", holder->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), holder->transform());
    // Waking starts once the builder returns, in the same parent-first order as for a scene.
    EXPECT_EQ(Calls(), (Journal{"top.Awake", "top.OnEnable", "inner.Awake", "inner.OnEnable"}));
    // An unknown name gives null and a line in the log.
    EXPECT_EQ(engine::Instantiate("missing"), nullptr);
    EXPECT_TRUE(app.log().Contains("No template named 'missing'"));
}

TEST_F(Lifecycle, ApplicationEventsReachRunningComponents) {
    Make("a")->recordUpdates = false;
    auto* off = Make("off");
    off->SetEnabled(false);
    journal.clear();
    // No frame has run, so `a` hears this before its Start: being awake and enabled is enough. The
    // disabled component hears neither call.
    engine::Engine::Get().SendApplicationPause(true);
    engine::Engine::Get().SendApplicationPause(false);
    EXPECT_EQ(Calls(), (Journal{"a.Pause", "a.Resume"}));
}

}  // namespace
