// The back key in the menu and the game scene: raised only while no popup is open, and the
// menu's settings panel leaves the way to the exit question free once it is closed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/ExitPanel.h"
#include "framework/popups/Popup.h"
#include "framework/popups/PopupManager.h"
#include "game/menu/CharacterSelection.h"
#include "game/session/Dentist.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using Quillomar::PopupManager;

class BackKey : public ::testing::Test {
protected:
    testing_support::TestApp app;
    testing_support::PointerDriver pointer;

    // Taps the middle of the object's rectangle on the screen. A failed ASSERT here leaves only
    // this helper and not the test, which goes on without the tap.
    void Tap(GameObject* go) {
        ASSERT_NE(go, nullptr);
        pointer.TapScreen(engine::RectTransform::Of(go)->ScreenRect().center());
    }
    // Goes from the scene object "ExitPanel" to the popup its component refers to. Null means that
    // the object, the component or the reference is missing; a closed popup is still returned, so
    // callers check activeSelf() too.
    GameObject* ExitQuestion() {
        GameObject* exit = GameObject::Find("ExitPanel");
        auto* panel = exit ? exit->GetComponent<Quillomar::ExitPanel>() : nullptr;
        return panel && panel->_popup ? panel->_popup->gameObject() : nullptr;
    }
};

// The order matters: the count has to go from 1 back to 0 before Escape is pressed, because a
// settings panel still counted as open would keep the key from the exit question.
TEST_F(BackKey, ClosingTheSettingsLeavesNoPopupSoTheBackKeyAsksToLeave) {
    app.Load("CharacterSelection");
    app.Step(3);
    ASSERT_NE(PopupManager::Instance(), nullptr);
    Tap(GameObject::Find("Settings"));
    app.Step();
    GameObject* settings = GameObject::Find("SettingsPopup");
    ASSERT_NE(settings, nullptr) << "the settings panel opened";
    EXPECT_EQ(PopupManager::Instance()->openPopupCount(), 1);

    Tap(settings->transform()->Find("Panel")->Find("Close")->gameObject());
    app.StepSeconds(0.2);  // it fades away
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_EQ(PopupManager::Instance()->openPopupCount(), 0);

    pointer.PressKey(engine::Key::Escape);
    app.Step();
    GameObject* question = ExitQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->activeSelf()) << "the back key reached the exit question";
    // The question is itself a popup, so the count is 1 again, now for the question and not for
    // the settings.
    EXPECT_EQ(PopupManager::Instance()->openPopupCount(), 1);
}

// One row of the table below. The event is a pointer because the menu and the game each have their
// own static one. PrintTo lets GoogleTest show the row's name in its messages instead of the raw
// bytes.
struct BackKeyCase {
    const char* name;
    const char* scene;
    engine::Event<>* event;
    // NoPopupManager removes the manager itself, while NoPopup keeps it with nothing open. Both
    // must let the key through, so a null Instance() has to count as no popup.
    enum { NoPopupManager, NoPopup, PopupOpen } popups;
    int raised;
    friend void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the tools of BackKey and adds the parameter, so the same test body runs once for each row.
class BackKeyRaise : public BackKey, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyRaise, OnlyWithoutAnOpenPopup) {
    const BackKeyCase& c = GetParam();
    app.Load(c.scene);
    app.Step(3);
    ASSERT_NE(PopupManager::Instance(), nullptr);
    if (c.popups == BackKeyCase::NoPopupManager) {
        // The object is gone only after a step, so the key must not be pressed before Instance()
        // is seen to be null.
        engine::Destroy(PopupManager::Instance()->gameObject());
        app.Step();
        ASSERT_EQ(PopupManager::Instance(), nullptr);
    }
    if (c.popups == BackKeyCase::PopupOpen) {
        auto* go = GameObject::Create("Question");
        auto* popup = go->AddComponent<Quillomar::Popup>();
        // The popup must not close on the back key, so it is still open when Escape is handled and
        // the expected 0 comes from its being open. The step before Open() lets the new component
        // start.
        popup->_canCloseWithBackButton = false;
        app.Step();
        popup->Open();
    }
    int raised = 0;
    // The listener holds a reference to the local counter and the event outlives the test, so it
    // must be removed before the counter goes out of scope.
    auto token = c.event->Add([&] { ++raised; });
    // The count is read with no further step, so the event has to be raised within PressKey.
    pointer.PressKey(engine::Key::Escape);
    c.event->Remove(token);
    EXPECT_EQ(raised, c.raised);
}

// Each scene appears with the three popup states and expects 1, 1 and 0. The last argument turns
// the row's name into the test's name, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BackKeyRaise,
    ::testing::Values(
        BackKeyCase{"MenuWithoutPopupManager", "CharacterSelection",
                    &game::CharacterSelection::OnGoBackButtonPressed, BackKeyCase::NoPopupManager,
                    1},
        BackKeyCase{"MenuWithoutPopup", "CharacterSelection",
                    &game::CharacterSelection::OnGoBackButtonPressed, BackKeyCase::NoPopup, 1},
        BackKeyCase{"MenuWithPopupOpen", "CharacterSelection",
                    &game::CharacterSelection::OnGoBackButtonPressed, BackKeyCase::PopupOpen, 0},
        BackKeyCase{"GameWithoutPopupManager", "Game", &game::Dentist::OnGoBackButtonPressed,
                    BackKeyCase::NoPopupManager, 1},
        BackKeyCase{"GameWithoutPopup", "Game", &game::Dentist::OnGoBackButtonPressed,
                    BackKeyCase::NoPopup, 1},
        BackKeyCase{"GameWithPopupOpen", "Game", &game::Dentist::OnGoBackButtonPressed,
                    BackKeyCase::PopupOpen, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
