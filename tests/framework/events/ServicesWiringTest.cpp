/*
 * Runs the scenes from Splash to the character menu on the desktop services and checks the events
 * in the files that both write to the data folder. The test waits until both managers are ready
 * before it presses anything, then goes through the settings, the exit question and a patient
 * slot. The order of the lines in the file is part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"
#include "framework/events/FirebaseManager.h"
#include "framework/events/SingularManager.h"
#include "game/menu/Character.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopRemoteConfigAnalytics.h"
#include "support/JsonLines.h"
#include "support/TestApp.h"

using engine::GameObject;
using nlohmann::json;

namespace {

// The services as the app creates them, and the events the menu sends through them.
class ServicesWiring : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the test loads a scene, so the managers find the desktop services when
        // they start.
        platform::RemoteConfigAnalytics::Set(
            std::make_unique<platform::DesktopRemoteConfigAnalytics>(
                platform::DesktopRemoteConfigAnalytics::Options{"", app.dataDir()}));
        platform::Attribution::Set(std::make_unique<platform::DesktopAttribution>(app.dataDir()));
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the services that write to app.dataDir() are
        // taken out while the app still exists.
        platform::RemoteConfigAnalytics::Set(nullptr);
        platform::Attribution::Set(nullptr);
    }
    void Press(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        // A failed ASSERT leaves only this helper. The test is marked as failed but carries on
        // with its next press.
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Press();
        app.Step();
    }
    // Name and first parameter of every analytics event.
    std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        auto lines = testing_support::ReadJsonLines(
            app.dataDir() / platform::DesktopRemoteConfigAnalytics::kEventsFile);
        // Each line must have a params entry, because operator[] on a const object requires the
        // key to exist. dump() keeps the quotes around text, so a tap on No becomes button_tap
        // button_name="No".
        for (const json& l : lines) {
            std::string first = l["params"].empty()
                                    ? ""
                                    : " " + l["params"][0]["name"].get<std::string>() + "=" +
                                          l["params"][0]["value"].dump();
            out.push_back(l["name"].get<std::string>() + first);
        }
        return out;
    }
    testing_support::TestApp app;
};

TEST_F(ServicesWiring, TheMenuReportsItsPopupsItsTapsAndThePatientChoice) {
    app.Load("Splash");
    ASSERT_TRUE(app.StepUntil(
        [] { return engine::SceneManager::GetActiveScene()->name() == "CharacterSelection"; }, 10));
    auto* firebase = Quillomar::FirebaseManager::Instance();
    ASSERT_NE(firebase, nullptr);
    ASSERT_NE(Quillomar::EventManager::Instance(), nullptr);
    // The pass may have come while the splash was showing, and a listener added now would then
    // wait in vain, so the flag starts from the current state.
    bool ready = firebase->IsInitialized();
    if (!ready) firebase->OnInitializationPass.Add([&] { ready = true; });
    ASSERT_TRUE(testing_support::AwaitRealTime(app, ready));
    auto singular = engine::FindObjectsOfType<Quillomar::SingularManager>();
    ASSERT_EQ(singular.size(), 1u);
    ASSERT_TRUE(app.StepUntil([&] { return singular[0]->IsInitialized(); }, 3));

    Press("Settings");
    Press("Close");
    // Escape brings up the exit question, which the No button answers below.
    engine::Input::QueueKeyDown(engine::Key::Escape);
    app.Step();
    engine::Input::QueueKeyUp(engine::Key::Escape);
    app.Step();
    Press("No");
    auto slots = engine::FindObjectsOfType<game::Character>();
    ASSERT_FALSE(slots.empty());
    // Read before the press, so the expected text does not depend on what the press does to the
    // slot.
    int id = slots[0]->character();
    slots[0]->GetComponent<engine::Button>()->Press();

    // What a button causes is logged before its own tap: the settings screen and the patient
    // choice both come first. Close and No are followed by no screen_view, because they leave no
    // popup on the stack.
    EXPECT_EQ(Analytics(), (std::vector<std::string>{
                               R"(screen_view screen_name="settings")",
                               R"(button_tap button_name="Settings")",
                               R"(button_tap button_name="Close")",
                               R"(screen_view screen_name="exit_question")",
                               R"(button_tap button_name="No")",
                               "CharacterSelected Character=\"" + std::to_string(id) + "\"",
                               R"(button_tap button_name="patient_slot")",
                           }));
    auto attribution =
        testing_support::ReadJsonLines(app.dataDir() / platform::DesktopAttribution::kEventsFile);
    ASSERT_FALSE(attribution.empty());
    EXPECT_EQ(attribution.front()["type"], "start");
    // The slot's tap is written after the choice, which therefore stands second from the end.
    const auto& choice = attribution[attribution.size() - 2];
    EXPECT_EQ(choice["name"], "CharacterSelected");
    EXPECT_FALSE(choice["global"]["version"].get<std::string>().empty());
}

}  // namespace
