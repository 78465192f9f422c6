#pragma once
// The whole app from its first scene, headless, played through the real screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/parental/AgeVerification.h"
#include "game/menu/Character.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace app_flow {

using engine::GameObject;

class AppFlow : public ::testing::Test {
protected:
    testing_support::TestApp app{7};
    testing_support::PointerDriver pointer;

    std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
    bool ReachMenu() {
        app.Load("Splash");
        bool reached = app.StepUntil([&] { return Active() == "CharacterSelection"; }, 10);
        app.Step(2);  // the menu starts
        return reached;
    }
    void TapUi(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        TapUi(go);
    }
    void TapUi(GameObject* go) {
        app.Step();  // let the layout settle
        pointer.TapScreen(engine::RectTransform::Of(go)->ScreenRect().center());
    }
    bool Reach(const std::string& scene, double maxSeconds = 5) {
        return app.StepUntil([&] { return Active() == scene; }, maxSeconds);
    }
    // Types a year on the age check's pad, key by key.
    void TypeYear(int year) {
        for (char digit : std::to_string(year)) TapUi(std::string("Key") + digit);
    }
    // The age check is open; a grown-up passes it.
    bool PassAgeCheck() {
        auto* check = Quillomar::AgeVerification::Instance();
        if (!check || !check->popup()->isOpen()) return false;
        TypeYear(Quillomar::AgeVerification::LocalCalendarYear() - 34);
        app.Step();
        return !check->popup()->isOpen();
    }
    std::vector<int> ShownPatients() {
        std::vector<int> ids;
        for (auto* slot : engine::FindObjectsOfType<game::Character>())
            ids.push_back(slot->character());
        return ids;
    }
};

}  // namespace app_flow
