/*
 * Drives the app from its splash screen through the patient menu and into play, and checks what
 * the player would find there. Each test first calls ReachMenu, then acts through pointer and key
 * input or by loading scenes, and reads the result from the live managers, the stored prefs and
 * the log. Waits step the app until a condition holds, within a limit in seconds. Treated patients
 * are kept in the prefs, so a test marks them through DataAcces and loads the menu again to see
 * the effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "AppFlow.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupManager.h"
#include "game/menu/Character.h"
#include "game/menu/CharacterSelection.h"
#include "game/menu/DataAcces.h"
#include "game/session/PatientArt.h"

using app_flow::AppFlow;
using engine::GameObject;
using game::DataAcces;
using game::PatientArt;

namespace {

// The menu is reached twice in one run: the session count goes from 1 to 2 while the audio service
// stays a single object.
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
    // Checked last, so it covers the first launch and the second load alike.
    EXPECT_FALSE(app.log().Contains("No template named"));
}

// The menu is loaded three times with fewer untreated patients each time: all of them, exactly
// three, then two, which is too few for the slots.
TEST_F(AppFlow, MenuShowsThreeUntreatedPatientsAndResetsWhenTooFewRemain) {
    ASSERT_TRUE(ReachMenu());
    auto first = ShownPatients();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u);

    // All but three treated: exactly those three.
    const int untreated = PatientArt::kCount - 3;
    // Ids 0 up to `untreated` - 1 are marked, so `untreated` is also the lowest id left. With ten
    // patients, 0 to 6 would be treated and 7, 8 and 9 shown.
    for (int id = 0; id < untreated; ++id) DataAcces::CharacterDone(id);
    engine::SceneManager::LoadScene("CharacterSelection");
    app.Step(2);
    auto shown = ShownPatients();
    // Which slot holds which patient does not matter here, only the set of ids.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{untreated, untreated + 1, untreated + 2}));

    DataAcces::CharacterDone(untreated);
    engine::SceneManager::LoadScene("CharacterSelection");
    app.Step(2);
    EXPECT_EQ(ShownPatients().size(), 3u) << "two untreated for three slots: all come back";
    nlohmann::json reset;
    for (int id = 0; id < PatientArt::kCount; ++id) reset[std::to_string(id)] = false;
    // The reset keeps an entry for every id and sets it to false. Comparing parsed JSON ignores
    // key order and spacing in the stored text.
    EXPECT_EQ(nlohmann::json::parse(engine::Prefs::GetString(DataAcces::CHARACTERS_LIST)), reset);
}

// The three slots show side by side at once, clear of the buttons, whatever the screen's shape.
TEST_F(AppFlow, MenuSlotsAllShowClearOfTheButtonsOnEveryScreenShape) {
    ASSERT_TRUE(ReachMenu());
    auto rectOf = [](GameObject* go) { return engine::RectTransform::Of(go)->ScreenRect(); };
    // Strict comparisons: rectangles that only share an edge do not overlap, such as one ending at
    // x 100 and one starting there.
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::Set(width, height);
        app.Step(30);  // the list settles on its new page width
        const engine::Rect screen{0, 0, float(width), float(height)};
        std::vector<engine::Rect> frames;
        // The frame is a sibling of the Character, so it is found through the slot's parent.
        for (auto* slot : engine::FindObjectsOfType<game::Character>())
            frames.push_back(rectOf(slot->transform()->parent()->Find("Frame")->gameObject()));
        ASSERT_EQ(frames.size(), 3u);
        for (size_t i = 0; i < frames.size(); ++i) {
            // Two opposite corners on screen put the whole upright rectangle on screen.
            EXPECT_TRUE(screen.Contains(frames[i].min()) && screen.Contains(frames[i].max()))
                << "slot " << i << " is not all on screen";
            for (const char* button : {"Play", "Left", "Right", "Settings"})
                EXPECT_FALSE(overlap(frames[i], rectOf(GameObject::Find(button))))
                    << "slot " << i << " covers " << button;
            // Taking only j below i compares each pair once: 1 with 0, then 2 with 0 and 1.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(frames[j], frames[i])) << "slots " << j << " and " << i;
        }
    }
    engine::Screen::Set(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// A tap on a patient's face is enough to start, without the play button and without centring that
// patient first.
TEST_F(AppFlow, TappingAPatientStartsTheGameThroughTheLoadingScene) {
    ASSERT_TRUE(ReachMenu());
    std::vector<std::string> scenes;
    // Added once the menu is up, so the list holds only the scenes loaded after the tap.
    engine::SceneManager::sceneLoaded.Add(
        [&](engine::Scene* s, engine::LoadSceneMode) { scenes.push_back(s->name()); });
    // Read before the tap, while the menu is still there. The tap finds "Face" by name, and the
    // test relies on that being the one in panel 0.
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

// The list starts on its middle slot; play starts whichever patient is centred.
TEST_F(AppFlow, PlayStartsTheCentredPatient) {
    // Both passes run in the same app; the second goes back from the game through the splash.
    for (bool slideLeft : {false, true}) {
        SCOPED_TRACE(slideLeft ? "after the left arrow" : "at the start");
        ASSERT_TRUE(ReachMenu());
        auto* menu = game::CharacterSelection::Instance();
        if (slideLeft) {
            TapUi("Left");
            // The page is read and play tapped only after the slide has come to rest.
            ASSERT_TRUE(app.StepUntil([&] { return menu->PanelScroller->isSettled(); }, 2));
        }
        int centred = menu->PanelScroller->CurrentPage();
        // Pages count from 0, so the middle of three is 1 and one step left gives 0.
        EXPECT_EQ(centred, slideLeft ? 0 : 1);
        int expected = menu->PanelScroller->Panel(centred)
                           ->gameObject()
                           ->GetComponentInChildren<game::Character>()
                           ->character();
        TapUi("Play");
        ASSERT_TRUE(app.StepUntil([&] { return Active() == "Game"; }, 5));
        EXPECT_EQ(DataAcces::GetCurrentCharacter(), expected);
    }
}

TEST_F(AppFlow, SoundSwitchesPersistThroughTheSettingsPanel) {
    ASSERT_TRUE(ReachMenu());
    TapUi("Settings");
    ASSERT_EQ(Quillomar::PopupManager::Instance()->openPopupCount(), 1);
    TapUi("Music");
    EXPECT_FALSE(Quillomar::AudioManager::Instance()->musicEnabled());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("Music", -1), 0);
    EXPECT_FALSE(DataAcces::GetMusicEnabled());
    TapUi("Close");
    EXPECT_EQ(Quillomar::PopupManager::Instance()->openPopupCount(), 0);

    // Starting the menu again must not switch the music back on.
    engine::SceneManager::LoadScene("CharacterSelection");
    app.Step(3);
    EXPECT_FALSE(Quillomar::AudioManager::Instance()->musicEnabled());
}

// The same key opens the question and closes it: the count goes 1, then 0, where a second question
// stacked on the first would give 2.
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
