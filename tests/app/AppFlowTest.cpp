#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AppFlow.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupManager.h"
#include "game/menu/Character.h"
#include "game/menu/CharacterSelection.h"
#include "game/menu/DataAcces.h"

using app_flow::AppFlow;
using engine::GameObject;
using game::DataAcces;

namespace {

TEST_F(AppFlow, LaunchGoesFromTheSplashToTheMenuWithServicesOnce) {
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(DataAcces::GeSessionCount(), 1);
    ASSERT_NE(Quillomar::AudioManager::Instance(), nullptr);
    ASSERT_NE(Quillomar::PopupManager::Instance(), nullptr);
    auto* manager = Quillomar::AudioManager::Instance();
    ASSERT_NE(manager->activeMusicJuke(), nullptr);
    EXPECT_EQ(manager->activeMusicJuke()->clip()->name(), "audio/menu_music");

    app.Load("Loader");
    ASSERT_TRUE(app.StepUntil([&] { return Active() == "CharacterSelection"; }, 5));
    EXPECT_EQ(engine::FindObjectsOfType<Quillomar::AudioManager>().size(), 1u)
        << "a second load of the loader scene makes no second service";
    EXPECT_EQ(DataAcces::GeSessionCount(), 2);
    EXPECT_FALSE(app.log().Contains("No template named"));
}

TEST_F(AppFlow, MenuOffersUntreatedPatientsAndResetsWhenTooFewRemain) {
    ASSERT_TRUE(ReachMenu());
    auto first = ShownPatients();
    ASSERT_EQ(first.size(), 4u);
    std::set<int> unique(first.begin(), first.end());
    EXPECT_EQ(unique.size(), 4u);
    for (int id : {0, 1}) DataAcces::CharacterDone(id);
    engine::SceneManager::LoadScene("CharacterSelection");
    app.Step(2);
    auto shown = ShownPatients();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5}))
        << "only untreated patients while enough remain";

    DataAcces::CharacterDone(2);
    engine::SceneManager::LoadScene("CharacterSelection");
    app.Step(2);
    EXPECT_EQ(ShownPatients().size(), 4u) << "three untreated for four slots: all come back";
    EXPECT_EQ(engine::Prefs::GetString(DataAcces::CHARACTERS_LIST),
              R"({"0":false,"1":false,"2":false,"3":false,"4":false,"5":false})");
}

TEST_F(AppFlow, TappingAPatientStartsTheGameThroughTheLoadingScene) {
    ASSERT_TRUE(ReachMenu());
    std::vector<std::string> scenes;
    engine::SceneManager::sceneLoaded.Add(
        [&](engine::Scene* s, engine::LoadSceneMode) { scenes.push_back(s->name()); });
    int chosen = game::CharacterSelection::Instance()
                     ->PanelScroller->Panel(0)
                     ->gameObject()
                     ->GetComponentInChildren<game::Character>()
                     ->character();
    TapUi("Face");
    ASSERT_TRUE(app.StepUntil([&] { return Active() == "Game"; }, 5));
    EXPECT_EQ(scenes, (std::vector<std::string>{"LoadingScene", "Game"}));
    EXPECT_EQ(DataAcces::GetCurrentCharacter(), chosen);
    EXPECT_TRUE(app.log().Contains("CHARACTER SELECTED == " + std::to_string(chosen)));
    engine::SceneManager::sceneLoaded.Clear();
}

TEST_F(AppFlow, SoundSwitchesPersistThroughTheSettingsPanel) {
    ASSERT_TRUE(ReachMenu());
    TapUi("Settings");
    ASSERT_EQ(Quillomar::PopupManager::Instance()->openPopupCount(), 1);
    TapUi("Music");
    EXPECT_FALSE(Quillomar::AudioManager::Instance()->musicEnabled());
    EXPECT_EQ(engine::Prefs::GetInt("Music", -1), 0);
    EXPECT_FALSE(DataAcces::GetMusicEnabled());
    TapUi("Close");
    EXPECT_EQ(Quillomar::PopupManager::Instance()->openPopupCount(), 0);

    engine::SceneManager::LoadScene("CharacterSelection");
    app.Step(3);
    EXPECT_FALSE(Quillomar::AudioManager::Instance()->musicEnabled());
}

TEST_F(AppFlow, BackKeyAsksBeforeLeavingAndClosesTheQuestion) {
    ASSERT_TRUE(ReachMenu());
    pointer.PressKey(engine::Key::Escape);
    app.Step();
    auto* popups = Quillomar::PopupManager::Instance();
    ASSERT_EQ(popups->openPopupCount(), 1);
    pointer.PressKey(engine::Key::Escape);
    app.Step(2);
    EXPECT_EQ(popups->openPopupCount(), 0) << "the back key closes the question again";
}

}  // namespace
