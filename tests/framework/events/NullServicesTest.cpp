#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/events/FirebaseManager.h"
#include "framework/events/SingularManager.h"
#include "game/menu/Character.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "support/TestApp.h"

namespace {

using Quillomar::InitializationStatus;

// With no platform service installed, the app still starts and plays on the null ones: the
// backends report themselves unavailable, and nothing of theirs reaches the data folder.
TEST(NullServices, TheAppRunsOnThemAndWritesNothing) {
    testing_support::TestApp app;
    platform::UninstallServices();
    app.Load("Splash");
    ASSERT_TRUE(app.StepUntil(
        [] { return engine::SceneManager::GetActiveScene()->name() == "CharacterSelection"; }, 10));

    auto* firebase = Quillomar::FirebaseManager::Instance();
    ASSERT_NE(firebase, nullptr);
    ASSERT_TRUE(app.StepUntil(
        [&] { return firebase->initializationStatus() == InitializationStatus::FAIL; }, 1));
    EXPECT_TRUE(
        app.log().Contains("Could not resolve all Firebase dependencies: UnavailableDisabled"));
    EXPECT_EQ(firebase->GetValue("AdSettings"), "");

    auto singular = engine::FindObjectsOfType<Quillomar::SingularManager>();
    ASSERT_EQ(singular.size(), 1u);
    ASSERT_TRUE(app.StepUntil(
        [&] { return singular[0]->initializationStatus() == InitializationStatus::FAIL; }, 15));
    EXPECT_EQ(platform::Device::Get().facts().model, platform::DeviceFacts{}.model);

    // A patient chosen sends its event to both backends, and the game scene opens.
    auto slots = engine::FindObjectsOfType<game::Character>();
    ASSERT_FALSE(slots.empty());
    slots[0]->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(
        app.StepUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Game"; }, 10));
    app.StepSeconds(2);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(app.dataDir()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"prefs.lock", "prefs.txt"}))
        << "the game's own saves alone";
}

}  // namespace
