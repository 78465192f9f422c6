// The back key in the menu: the settings panel leaves the way to the exit question free once
// it is closed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/ExitPanel.h"
#include "framework/popups/Popup.h"
#include "framework/popups/PopupManager.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using Quillomar::PopupManager;

class BackKey : public ::testing::Test {
protected:
    testing_support::TestApp app;
    testing_support::PointerDriver pointer;

    void Tap(GameObject* go) {
        ASSERT_NE(go, nullptr);
        pointer.TapScreen(engine::RectTransform::Of(go)->ScreenRect().center());
    }
    GameObject* ExitQuestion() {
        GameObject* exit = GameObject::Find("ExitPanel");
        auto* panel = exit ? exit->GetComponent<Quillomar::ExitPanel>() : nullptr;
        return panel && panel->_popup ? panel->_popup->gameObject() : nullptr;
    }
};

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
    app.Step();
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_EQ(PopupManager::Instance()->openPopupCount(), 0);

    pointer.PressKey(engine::Key::Escape);
    app.Step();
    GameObject* question = ExitQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->activeSelf()) << "the back key reached the exit question";
    EXPECT_EQ(PopupManager::Instance()->openPopupCount(), 1);
}

}  // namespace
