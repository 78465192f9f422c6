/*
 * Runs a single frame in which every kind of work is waiting, and compares the order in which it
 * happens with a fixed list. The setup gives the probe a collider, an animator, a tween and a
 * routine, and queues a pointer press. Its Update then asks for a destroy and a scene load, which
 * must wait for the frame's end. The participants write to one shared journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Drivers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Notes every step of a frame that reaches it, from input to the end-of-frame routines.
class Probe : public Component, public IPointerDownHandler {
public:
    Journal* journal = nullptr;
    Ref<GameObject> doomed;

    void OnPointerDown(PointerEventData&) override { journal->push_back("pointer down"); }
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void OnTriggerEnter2D(Collider2D*) override { journal->push_back("trigger enter"); }
    // Both requests are made in the middle of the frame, yet must take effect after drawing and
    // after the end-of-frame routines.
    void Update() override {
        journal->push_back("Update");
        Destroy(doomed.get());
        SceneManager::LoadScene("Next");
    }
    void LateUpdate() override { journal->push_back("LateUpdate"); }

    // The first wait ends between Update and the animator, the second after drawing, so one
    // routine marks two points of the frame.
    Routine Watch() {
        co_await NextFrame();
        journal->push_back("routine");
        co_await EndOfFrame();
        journal->push_back("end-of-frame routine");
    }
};

class Doomed : public Component {
public:
    Journal* journal = nullptr;
    void OnDestroy() override { journal->push_back("deferred destroy"); }
};

// Marks the moment of drawing. It is called because the fixture gives the renderer a target to
// draw on.
class DrawProbe : public Overlay {
public:
    explicit DrawProbe(Journal* journal) : journal_(journal) {}
    int sortOrder() const override { return 0; }
    void Draw() override { journal_->push_back("render"); }

private:
    Journal* journal_;
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override {
        // One fixed step per frame.
        Engine::Get().SetBackend(std::make_unique<HeadlessBackend>(Time::kFixedDeltaTime));
        SceneManager::ClearRegistry();
        SceneManager::Register("Next", [] {});
        Renderer::SetWindowTarget(window.get());
        Renderer::AddOverlay(&overlay);
        // The callback notes that the load queued by Update has happened.
        loaded = SceneManager::sceneLoaded.Add(
            [this](Scene*, LoadSceneMode) { journal.push_back("pending scene load"); });
    }
    // The event, the overlay and the window target are reached through static calls and outlast
    // the test, so they must let go of the fixture's members before those are destroyed.
    void TearDown() override {
        SceneManager::sceneLoaded.Remove(loaded);
        Renderer::RemoveOverlay(&overlay);
        Renderer::SetWindowTarget(nullptr);
    }

    testing_support::TestApp app;
    Journal journal;
    std::unique_ptr<RenderTarget> window = Drivers::Get().offscreen(64, 64);
    DrawProbe overlay{&journal};
    EventToken loaded;
};

TEST_F(FrameOrder, OneFrameRunsEveryStepInTheDocumentedOrder) {
    ASSERT_TRUE(window);
    GameObject* go = GameObject::Create("probe");
    // The load of the next scene falls in this same frame. Keeping the objects out of it means the
    // noted destroy is the one Update asked for.
    DontDestroyOnLoad(go);
    go->transform()->SetPosition({50, 50, 0});
    go->AddComponent<CircleCollider2D>();
    auto* probe = go->AddComponent<Probe>();
    probe->journal = &journal;

    // A trigger that overlaps the probe but not the pointer.
    GameObject* other = GameObject::Create("trigger");
    DontDestroyOnLoad(other);
    other->transform()->SetPosition({50.6f, 50, 0});
    other->AddComponent<CircleCollider2D>()->isTrigger = true;

    GameObject* doomed = GameObject::Create("doomed");
    DontDestroyOnLoad(doomed);
    doomed->AddComponent<Doomed>()->journal = &journal;
    probe->doomed = doomed;

    auto* animator = go->AddComponent<Animator>();
    animator->AddState({"Idle", 1, true, [this](float) { journal.push_back("animator"); }});
    Tween::To(
        go, [] { return 0.0f; }, [this](float) { journal.push_back("tween"); }, 1.0f, 10);
    // Started before the frame, so its first wait ends within the frame under test.
    probe->StartRoutine(probe->Watch());
    // The press is 0.3 from the probe's centre and 0.9 from the trigger's.
    Input::QueuePointerDown({49.7f, 50});
    // Anything noted during the setup is dropped, so the journal covers exactly one frame.
    journal.clear();

    app.Step();

    const Journal expected = {
        "pointer down",
        "FixedUpdate",
        "trigger enter",
        "Update",
        "routine",
        "animator",
        "tween",
        "LateUpdate",
        "render",
        "end-of-frame routine",
        "deferred destroy",
        "pending scene load",
    };
    // The whole list is compared, so a step that is missing, repeated or out of place fails the
    // test.
    EXPECT_EQ(journal, expected);
}

}  // namespace
