/*
 * Exercises the popup stack: sorting orders, the shared background, closing out of order, waiting
 * by priority, the back key and a change of scene. Popups made by the fixture write their opening
 * and closing to one journal, and so does the background, so tests can compare the exact order of
 * events across objects. The default priority of -1 stacks a popup on the open one, while the
 * positive priorities used here make it wait.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "framework/popups/ExitPanel.h"
#include "framework/popups/PopupManager.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;

namespace {

class Popups : public ::testing::Test {
protected:
    testing_support::TestApp app;
    PopupManager* manager = nullptr;
    engine::Canvas* background = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        auto* go = GameObject::Create("PopupManager");
        // The manager has to outlive the scene change in the last test, where its counts are read
        // after the load.
        engine::DontDestroyOnLoad(go);
        // Inactive until the canvas and both background handlers are in place, so the manager
        // wakes fully wired.
        go->SetActive(false);
        background = go->AddComponent<engine::Canvas>();
        manager = go->AddComponent<PopupManager>();
        manager->popupBackgroundCanvas = background;
        manager->OpenBackgroundAnimation.Add([this] { journal.push_back("bg open"); });
        manager->CloseBackgroundAnimation.Add([this] { journal.push_back("bg close"); });
        go->SetActive(true);
        app.Step();
    }

    Popup* Make(const std::string& name, int priority = -1, bool backCloses = true) {
        auto* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        auto* popup = go->AddComponent<Popup>();
        popup->_canvas = canvas;
        popup->_raycaster = go->AddComponent<engine::GraphicRaycaster>();
        popup->_enqueuePriority = priority;
        popup->_canCloseWithBackButton = backCloses;
        popup->OnOpen.Add([this, name] { journal.push_back(name + " open"); });
        popup->OnClose.Add([this, name] { journal.push_back(name + " close"); });
        return popup;
    }
    int Order(Popup* p) { return p->_canvas->sortingOrder; }
    void PressBack() {
        // Press and release each get a frame of their own, so a second call counts as a new press
        // and not as a key still held.
        engine::Input::QueueKeyDown(engine::Key::Escape);
        app.Step();
        engine::Input::QueueKeyUp(engine::Key::Escape);
        app.Step();
    }
};

TEST_F(Popups, StackLayersTheBackgroundBelowTheTop) {
    Popup* a = Make("A");
    Popup* b = Make("B");
    a->Open();
    b->Open();
    // Each level lies 100 above the one below, and the background sits one under the top popup:
    // 1099 under B at 1100, then 999 under A at 1000. It thus covers A while B is open.
    EXPECT_EQ(Order(a), 1000);
    EXPECT_EQ(Order(b), 1100);
    EXPECT_EQ(background->sortingOrder, 1099);
    EXPECT_FALSE(a->_raycaster->enabled());
    EXPECT_TRUE(b->_raycaster->enabled());
    b->Close();
    EXPECT_EQ(background->sortingOrder, 999);
    EXPECT_TRUE(a->_raycaster->enabled());
    EXPECT_EQ(manager->openPopupCount(), 1);
    // The background opens once for the whole stack, and it has not closed here because A is still
    // open.
    EXPECT_EQ(journal, (std::vector<std::string>{"bg open", "A open", "B open", "B close"}));
}

TEST_F(Popups, ClosingBelowTheTopWaitsForTheTop) {
    Popup* a = Make("A");
    Popup* b = Make("B");
    a->Open();
    b->Open();
    // A is covered by B, so this call only marks it for closing. The count stays at 2 until B
    // goes.
    a->Close();
    EXPECT_TRUE(
        app.log().Contains("[Popup] WARNING: trying to close but not in top of the popup stack"));
    EXPECT_EQ(manager->openPopupCount(), 2);
    b->Close();
    EXPECT_EQ(manager->openPopupCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"bg open", "A open", "B open", "A close",
                                                 "bg close", "B close"}))
        << "B's pop closes A first; B's own close actions follow its pop";
}

TEST_F(Popups, WaitingPopupsQueueByPriorityAndEqualPrioritiesInArrivalOrder) {
    Popup* a = Make("A");
    Popup* c = Make("C", 5);
    Popup* d = Make("D", 7);
    Popup* e = Make("E", 5);
    // A opens at once and the others queue: C alone, then D before C because 7 beats 5, then E
    // after C as the later of two fives. They show as D, C, E.
    a->Open();
    c->Open();
    d->Open();
    e->Open();
    EXPECT_EQ(manager->enqueuedPopupCount(), 3) << "E waits behind C, which has its priority";
    a->Close();
    EXPECT_TRUE(manager->IsOnTop(d));
    d->Close();
    EXPECT_TRUE(manager->IsOnTop(c));
    c->Close();
    EXPECT_TRUE(manager->IsOnTop(e)) << "the later arrival of equal priority shows last";
    e->Close();
    EXPECT_EQ(manager->openPopupCount(), 0);
    EXPECT_EQ(manager->enqueuedPopupCount(), 0);
}

TEST_F(Popups, BackKeyClosesTheTopWhenItAllows) {
    Popup* a = Make("A");
    Popup* locked = Make("Locked", -1, false);
    a->Open();
    locked->Open();
    // The locked popup on top swallows the back key. It stays open itself, and A beneath must not
    // close in its place.
    PressBack();
    EXPECT_EQ(manager->openPopupCount(), 2);
    locked->Close();
    PressBack();
    EXPECT_EQ(manager->openPopupCount(), 0);
}

TEST_F(Popups, ExitPanelOpensOnBackButNotOnTheBackThatClosesIt) {
    Popup* question = Make("Exit");
    auto* panel = question->gameObject()->AddComponent<ExitPanel>();
    panel->_popup = question;
    app.Step();
    PressBack();
    EXPECT_TRUE(question->isOpen());
    PressBack();
    EXPECT_FALSE(question->isOpen());
    // Two more frames would reveal a panel that reopens late on the same key press that closed it.
    app.Step(2);
    EXPECT_FALSE(question->isOpen());
}

TEST_F(Popups, SceneChangeDropsDestroyedPopups) {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Other", [] {});
    Popup* a = Make("A");
    Popup* c = Make("C", 3);
    // A is open and C is waiting when the scene goes, so both the stack and the queue hold an
    // object about to be destroyed.
    a->Open();
    c->Open();
    engine::SceneManager::LoadScene("Other");
    app.Step();
    EXPECT_EQ(manager->openPopupCount(), 0);
    EXPECT_EQ(manager->enqueuedPopupCount(), 0);
    // With its last popup gone the manager must still close the background, or it would stay over
    // the new scene.
    EXPECT_EQ(journal.back(), "bg close");
}

}  // namespace
