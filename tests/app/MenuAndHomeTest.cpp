// The menu's arrows and play button, and the ways out of a treatment: home and restart.
#include <gtest/gtest.h>

#include "AppFlow.h"
#include "engine/audio/Audio.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "framework/audio/OnClickSound.h"
#include "game/menu/CharacterSelection.h"
#include "game/menu/DataAcces.h"
#include "game/session/Dentist.h"

using app_flow::AppFlow;
using game::DataAcces;

namespace {

// Drives the menu and a treatment through taps, keys and stepped time, and judges the result by
// the menu's state, the log, the audio play record and the scenes loaded. The fixture appends each
// scene's name to a list as it loads, and a test that checks the route clears that list just
// before the action it measures. Tests first reach the menu, since the menu singleton, its panels
// and its buttons are looked up there.
class MenuAndHome : public AppFlow {
protected:
    std::vector<std::string> loaded;
    // Declared after the list its callback writes to, so the list exists before a scene can
    // report. The callback holds this fixture's address, which is why the destructor has to remove
    // it.
    engine::EventToken token = engine::SceneManager::sceneLoaded.Add(
        [this](engine::Scene* s, engine::LoadSceneMode) { loaded.push_back(s->name()); });
    ~MenuAndHome() override { engine::SceneManager::sceneLoaded.Remove(token); }

    game::CharacterSelection* menu() { return game::CharacterSelection::Instance(); }
    int PatientOnPanel(int panel) {
        auto* slot = menu()->PanelScroller->Panel(panel)->gameObject();
        return slot->GetComponentInChildren<game::Character>()->character();
    }
    // From the menu into a treatment by tapping the first slot.
    bool StartTreatment() {
        TapUi("Face");
        bool reached = Reach("Game");
        app.StepSeconds(1);
        return reached;
    }
};

TEST_F(MenuAndHome, ArrowsFollowTheCentredPanelAndPlayLaunchesItsPatient) {
    ASSERT_TRUE(ReachMenu());
    engine::GameObject* left = menu()->_LeftButton.get();
    engine::GameObject* right = menu()->_RightButton.get();
    int panels = menu()->PanelScroller->panelCount();
    ASSERT_GE(panels, 2);
    // Back to the first panel, wherever the list starts, then along to the last.
    for (int page = menu()->selected_panel - 1; page >= 0; --page) {
        TapUi(left);
        ASSERT_TRUE(app.StepUntil([&] { return menu()->selected_panel == page; }, 3)) << page;
    }
    EXPECT_FALSE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    for (int page = 1; page < panels; ++page) {
        TapUi(right);
        ASSERT_TRUE(app.StepUntil([&] { return menu()->selected_panel == page; }, 3)) << page;
        EXPECT_TRUE(left->activeSelf()) << page;
        // With three panels, page 1 gives 2 < 3 and the arrow shows, while page 2 gives 3 < 3 and
        // it is hidden.
        EXPECT_EQ(right->activeSelf(), page + 1 < panels) << "hidden on the last panel";
    }
    // One step back from the end has to bring the right arrow back. At least two panels were
    // required above, so the target index is never negative.
    TapUi(left);
    ASSERT_TRUE(app.StepUntil([&] { return menu()->selected_panel == panels - 2; }, 3));
    EXPECT_TRUE(right->activeSelf());

    // Read before the tap, while the menu and its panels are still loaded.
    int chosen = PatientOnPanel(menu()->selected_panel);
    // Drops the scenes loaded on the way to the menu, so the comparison below sees only the route
    // taken by play.
    loaded.clear();
    TapUi("Play");
    ASSERT_TRUE(Reach("Game"));
    EXPECT_EQ(DataAcces::GetCurrentCharacter(), chosen) << "the centred panel's patient";
    EXPECT_EQ(loaded, (std::vector<std::string>{"LoadingScene", "Game"}));
    EXPECT_FALSE(app.log().Contains("CHARACTER SELECTED")) << "play sends no choice of its own";
}

// The back key in a treatment does what the home button does, so it never leaves the app.
struct WayHome {
    const char* name;
    bool backKey;  // else the home button
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const WayHome& w, std::ostream* os) {
    *os << w.name;
}

// The base already brings in the GoogleTest fixture class, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class MenuAndHomeWays : public MenuAndHome, public ::testing::WithParamInterface<WayHome> {};

TEST_P(MenuAndHomeWays, LeavesTheTreatmentUnfinishedAndTheMenuStartsAnother) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(StartTreatment());
    int patient = DataAcces::GetCurrentCharacter();
    // Starting the treatment loaded scenes too; cleared here, the list must hold the menu alone
    // after leaving.
    loaded.clear();
    if (GetParam().backKey)
        pointer.PressKey(engine::Key::Escape);
    else
        TapUi("Home");
    ASSERT_TRUE(Reach("CharacterSelection"));
    EXPECT_EQ(loaded, (std::vector<std::string>{"CharacterSelection"})) << "no loading scene";
    EXPECT_FALSE(DataAcces::IsCharacterDone(patient));
    EXPECT_FALSE(DataAcces::ComesFromGameFinish());

    app.Step(2);
    ASSERT_TRUE(StartTreatment()) << "the scene loader lets the game through again";
}

INSTANTIATE_TEST_SUITE_P(MenuAndHome, MenuAndHomeWays,
                         ::testing::Values(WayHome{"HomeButton", false}, WayHome{"BackKey", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every touch answers: each button on the menu, its popups and the treatment clicks.
TEST_F(MenuAndHome, EveryButtonClicks) {
    auto clicks = [] {
        int n = 0;
        for (const engine::PlayRecord& r : engine::Audio::played()) n += r.clip == "audio/click";
        return n;
    };
    // The check for an empty list keeps a screen without buttons from passing unnoticed.
    auto everyButtonHasItsClick = [](const char* where) {
        auto buttons = engine::FindObjectsOfType<engine::Button>();
        EXPECT_FALSE(buttons.empty()) << where;
        for (engine::Button* button : buttons)
            EXPECT_NE(button->GetComponent<Quillomar::OnClickSound>(), nullptr)
                << where << ": " << button->gameObject()->name();
    };
    ASSERT_TRUE(ReachMenu());
    everyButtonHasItsClick("menu");
    TapUi("Settings");
    app.StepSeconds(0.3);
    // The count runs over the whole play record, so a click while reaching the menu would fail
    // this as well.
    EXPECT_EQ(clicks(), 1);
    everyButtonHasItsClick("settings");
    pointer.PressKey(engine::Key::Escape);
    app.StepSeconds(0.3);
    // The first press left the settings, so this one brings up the exit question, and the third
    // dismisses it before the treatment starts.
    pointer.PressKey(engine::Key::Escape);
    app.StepSeconds(0.3);
    everyButtonHasItsClick("exit question");
    pointer.PressKey(engine::Key::Escape);
    app.StepSeconds(0.3);
    ASSERT_TRUE(StartTreatment());
    everyButtonHasItsClick("treatment");
    TapUi("Home");
    // The settings tap accounted for one click, so the input after it must have added at least
    // two.
    EXPECT_GT(clicks(), 2);
}

TEST_F(MenuAndHome, TheGreetingPlaysOnTheFirstMenuVisitOfALaunchOnly) {
    auto greetings = [] {
        int n = 0;
        // Matches by ending, so whatever comes before it in the clip's path does not matter.
        for (const engine::PlayRecord& r : engine::Audio::played())
            n += r.clip.ends_with("menu/greeting");
        return n;
    };
    ASSERT_TRUE(ReachMenu());
    app.StepSeconds(1);
    EXPECT_EQ(greetings(), 1);
    ASSERT_TRUE(StartTreatment());
    TapUi("Home");
    ASSERT_TRUE(Reach("CharacterSelection"));
    app.StepSeconds(2);
    // The total is still one because the count is never reset; a second greeting would make it
    // two.
    EXPECT_EQ(greetings(), 1) << "a child back from a treatment is not greeted again";
}

TEST_F(MenuAndHome, RestartIsRefusedForAGameTheSceneLoaderBrought) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(StartTreatment());
    engine::Ref<game::Dentist> dentist = game::Dentist::Instance();
    dentist->RestartGame();
    EXPECT_TRUE(app.log().Contains("Loading scene that is currently loaded: Game"));
    app.StepSeconds(1);
    EXPECT_TRUE(dentist) << "the same treatment goes on";
}

TEST_F(MenuAndHome, RestartReloadsAGameTheEngineLoadedDirectly) {
    ASSERT_TRUE(ReachMenu());
    // Goes round the menu's play route, which is what separates this case from the refused restart
    // above.
    engine::SceneManager::LoadScene("Game");
    ASSERT_TRUE(Reach("Game"));
    app.Step(3);
    engine::Ref<game::Dentist> first = game::Dentist::Instance();
    loaded.clear();
    first->RestartGame();
    // The active scene is already Game before the restart, so its name alone would end the wait at
    // once. The old reference turning false shows that the first treatment is gone.
    ASSERT_TRUE(app.StepUntil([&] { return !first && Active() == "Game"; }, 5));
    EXPECT_EQ(loaded, (std::vector<std::string>{"LoadingScene", "Game"}));
    EXPECT_NE(game::Dentist::Instance(), nullptr);
}

// The menu's buttons and the promotion bar never lie over one another, whatever the screen's
// shape: on an upright one the corner buttons step out of the rows beside them.
TEST_F(MenuAndHome, NoButtonCoversAnotherOnAnyScreenShape) {
    ASSERT_TRUE(ReachMenu());
    const char* const names[] = {
        "Play", "Left", "Right", "Settings", "Parents", "Stickers", "CrossPromoStoreButton"};
    for (auto [width, height] :
         {std::pair{1280, 720}, {1024, 768}, {2340, 1080}, {2560, 1080}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::Set(width, height);
        app.Step(2);
        // Starting the second index past the first compares each pair once and no button with
        // itself: 21 pairs for seven names.
        for (size_t i = 0; i < std::size(names); ++i)
            for (size_t j = i + 1; j < std::size(names); ++j) {
                engine::Rect a =
                    engine::RectTransform::Of(engine::GameObject::Find(names[i]))->ScreenRect();
                engine::Rect b =
                    engine::RectTransform::Of(engine::GameObject::Find(names[j]))->ScreenRect();
                // Rectangles overlap only if they cross on both axes. The comparisons are strict,
                // so buttons that share an edge pass: one ending at x = 100 and another starting
                // there give 100 < 100, which is false.
                bool overlap = a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
                EXPECT_FALSE(overlap) << names[i] << " and " << names[j];
            }
    }
}

}  // namespace
