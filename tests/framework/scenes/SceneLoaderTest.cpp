/*
 * Exercises scene changes through the loader, with and without a loading screen, and the parts
 * around it: preference saving, scene buttons and the splash hand-over. The fixture registers tiny
 * scenes, starts in A and keeps a loader alive across loads, whose callbacks write to one shared
 * journal. Tests request B, step time and check the order and number of journal entries, so one
 * that needs a clean record clears it first. Button and splash tests build on the same fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/scenes/ButtonLoadScene.h"
#include "framework/scenes/DataSaver.h"
#include "framework/scenes/LoadingScreen.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SplashController.h"
#include "support/TestApp.h"

using namespace Quillomar;
using engine::GameObject;
using engine::SceneManager;

namespace {

class SceneFlow : public ::testing::Test {
protected:
    testing_support::TestApp app;
    SceneLoader* loader = nullptr;
    std::vector<std::string> journal;

    // The registry is emptied first so that only these four scenes exist. Each builds one object
    // named after it, such as B-obj. The loader has to survive every change it carries out, hence
    // DontDestroyOnLoad; it is created after A is loaded, so the journal holds nothing of that
    // first load.
    void SetUp() override {
        SceneManager::ClearRegistry();
        for (const char* name : {"Splash", "LoadingScene", "A", "B"})
            SceneManager::Register(name,
                                   [name] { GameObject::Create(std::string(name) + "-obj"); });
        app.Load("A");
        auto* go = GameObject::Create("SceneLoader");
        engine::DontDestroyOnLoad(go);
        loader = go->AddComponent<SceneLoader>();
        loader->OnSceneLoaded.Add([this] { journal.push_back("loaded"); });
        loader->OnSceneChange.Add([this](std::string from, std::string to) {
            journal.push_back("change " + from + ">" + to);
        });
        // Notes the active scene beside each value, giving lines such as "progress 0.5 in
        // LoadingScene", so a test can tell during which scene the progress was reported.
        loader->OnSceneLoadProgress.Add([this](float p) {
            journal.push_back(
                engine::Format("progress {0} in {1}", p, SceneManager::GetActiveScene()->name()));
        });
    }
    bool LoadedB() { return SceneManager::GetActiveScene()->name() == "B"; }
    // The loader's screen 0, with a progress bar, journalling its opening and closing.
    LoadingScreen* AddLoadingScreen(float startLoadingDelay) {
        auto* screenObject = GameObject::Create("Screen", loader->transform());
        auto* bar =
            GameObject::Create("Bar", screenObject->transform())->AddComponent<engine::Image>();
        screenObject->SetActive(false);
        auto* screen = screenObject->AddComponent<LoadingScreen>();
        screen->progressImage = bar;
        screen->startLoadingDelay = startLoadingDelay;
        screen->OnOpen.Add([&] { journal.push_back("open"); });
        screen->OnClose.Add([&] { journal.push_back("close"); });
        screenObject->SetActive(true);
        loader->loadingScreens = {screen};
        return screen;
    }
};

TEST_F(SceneFlow, ChangesThroughTheIntermediateSceneWithProgressForTheTargetOnly) {
    loader->LoadScene("B");
    ASSERT_TRUE(app.StepUntil([&] { return !journal.empty() && journal.back() == "loaded"; }, 5));
    EXPECT_EQ(journal.front(), "change A>B");
    // Drops the first entry (the change) and the last (loaded), leaving the progress lines alone.
    // Each must have been written while the intermediate scene was still active, which ties it to
    // the loading of the target.
    std::vector<std::string> progress(journal.begin() + 1, journal.end() - 1);
    ASSERT_GE(progress.size(), 2u);
    for (auto& line : progress) {
        EXPECT_NE(line.find("in LoadingScene"), std::string::npos) << line;
        EXPECT_EQ(line.find("progress 1 "), std::string::npos) << "no final value of 1";
    }
    EXPECT_EQ(loader->loadedScene, "B");
    EXPECT_TRUE(loader->currentLoadingScene.empty());
    EXPECT_TRUE(app.log().Contains("Start loading B"));
    EXPECT_TRUE(app.log().Contains("End loading B"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "loaded"), 1)
        << "the intermediate scene is not announced";
}

// Walks through the refusals in turn: B is refused while it is loading, then again once it is
// loaded. After the engine itself loads A behind the loader's back, B must be accepted, or the
// loader would block a scene that is no longer there.
TEST_F(SceneFlow, RefusesTheLoadedAndTheLoadingScene) {
    loader->LoadScene("B");
    loader->LoadScene("B");
    EXPECT_TRUE(app.log().Contains("Loading scene that is currently being loaded: B"));
    app.StepUntil([&] { return LoadedB(); }, 5);
    app.Step();
    journal.clear();
    loader->LoadScene("B");
    EXPECT_TRUE(app.log().Contains("Loading scene that is currently loaded: B"));
    EXPECT_TRUE(journal.empty());

    SceneManager::LoadScene("A");
    app.Step();
    loader->LoadScene("B");
    EXPECT_EQ(loader->currentLoadingScene, "B") << "a direct engine load clears the check";
}

// Another scene loading while a change waits in the intermediate scene (a second request, or the
// engine's own load) clears the pending name; the change still loads its own target, never an
// empty name.
TEST_F(SceneFlow, AChangeOverlappedByAnotherLoadStillLoadsItsOwnTarget) {
    const std::function<void()> overlaps[] = {
        [&] { loader->LoadScene("Splash"); },
        [&] { SceneManager::LoadScene("Splash"); },
    };
    for (const auto& overlap : overlaps) {
        app.log().Clear();
        // Going back to A by a direct engine load makes B acceptable again for the second round;
        // otherwise it would be refused as already loaded.
        SceneManager::LoadScene("A");
        app.Step(2);
        loader->LoadScene("B");
        // The overlap has to strike while the intermediate scene is active, the stretch in which
        // the change still has its target ahead of it.
        ASSERT_TRUE(app.StepUntil(
            [] { return SceneManager::GetActiveScene()->name() == "LoadingScene"; }, 2));
        overlap();
        app.StepSeconds(3);
        // The log was cleared at the top of the round, so errors belong to this overlap. The
        // streamed front() is evaluated only when the expectation fails, that is, when there is at
        // least one text.
        EXPECT_TRUE(app.log().texts(engine::LogLevel::Error).empty())
            << app.log().texts(engine::LogLevel::Error).front();
        // Looks for the load in the log instead of at the active scene, since Splash is loading in
        // the same stretch and this test does not fix which of the two ends up active.
        EXPECT_TRUE(app.log().Contains("Scene loaded: B"));
    }
}

TEST_F(SceneFlow, LoadingScreenOpensWaitsShowsProgressAndCloses) {
    engine::Image* bar = AddLoadingScreen(0.5f)->progressImage.get();
    int opened = 0, closed = 0;
    loader->OnLoadingScreenOpen.Add([&] { ++opened; });
    loader->OnLoadingScreenClose.Add([&] { ++closed; });
    bar->SetFillAmount(0);

    loader->LoadScene("B", 0);
    // The screen opens within the call itself, before any frame has run, and no change is
    // announced yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"open"}));
    // Stops at 0.4 s, short of the 0.5 s delay, so the loader must still have no scene pending.
    app.StepSeconds(0.4);
    EXPECT_TRUE(loader->currentLoadingScene.empty()) << "the change waits for the delay";
    ASSERT_TRUE(app.StepUntil([&] { return LoadedB(); }, 5));
    EXPECT_GT(bar->fillAmount(), 0.0f);
    EXPECT_EQ(journal.back(), "close");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(loader->loadingScreenIdx, -1);

    journal.clear();
    // B is loaded by now, yet the screen opens before the refusal comes. One second outlasts the
    // 0.5 s delay, and the journal must hold just the opening and closing, with no change or
    // progress between them.
    loader->LoadScene("B", 0);
    app.StepSeconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close"}))
        << "a refused request closes the screen again";
}

TEST_F(SceneFlow, DataSaverSavesOnPauseAndQuitOnly) {
    GameObject::Create("saver")->AddComponent<DataSaver>();
    int announced = 0;
    auto token = DataSaver::OnSavePlayerPrefs.Add([&] { ++announced; });
    engine::Prefs::SetInt("k", 5);
    // Resuming must not write, so the file is still absent; only the pause that follows creates it
    // and raises the count to 1.
    engine::Engine::Get().SendApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(engine::Prefs::FilePath()));
    engine::Engine::Get().SendApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(engine::Prefs::FilePath()));
    EXPECT_EQ(announced, 1);
    loader->LoadScene("B");
    EXPECT_EQ(announced, 2) << "a scene change announces a save";
    // The event is static and outlives the test, while the callback holds a reference to the local
    // counter, so it has to be removed before that counter goes out of scope.
    DataSaver::OnSavePlayerPrefs.Remove(token);
}

// A button bound to a change of scene; the screen index picks the loading screen (none below 0).
struct ButtonCase {
    const char* name;
    int selectLoadingScreen;
    bool showInterstitial;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ButtonCase.
// Failures then show the case name instead of raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.name;
}

class ButtonLoad : public SceneFlow, public ::testing::WithParamInterface<ButtonCase> {
protected:
    engine::Button* button = nullptr;
    ButtonLoadScene* MakeButton(const ButtonCase& c) {
        auto* go = GameObject::Create("ToB");
        button = go->AddComponent<engine::Button>();
        auto* load = go->AddComponent<ButtonLoadScene>();
        load->button = button;
        load->sceneName = "B";
        load->selectLoadingScreen = c.selectLoadingScreen;
        load->showInterstitial = c.showInterstitial;
        app.Step();  // it listens once started
        return load;
    }
};

// With a screen (index 0) the press journals "open" and leaves no scene pending until the delay is
// over; without one (-1) the change starts within the press. Either way exactly one change to B
// may follow.
TEST_P(ButtonLoad, AClickChangesSceneThroughTheChosenScreen) {
    const ButtonCase& c = GetParam();
    AddLoadingScreen(0.5f);
    MakeButton(c);
    button->Press();
    bool throughScreen = c.selectLoadingScreen >= 0;
    EXPECT_EQ(journal.front(), throughScreen ? "open" : "change A>B");
    EXPECT_EQ(loader->currentLoadingScene, throughScreen ? "" : "B")
        << "a loading screen starts the change after its delay";
    ASSERT_TRUE(app.StepUntil([&] { return LoadedB(); }, 5));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "open"), throughScreen ? 1 : 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "change A>B"), 1);
}

// Without an ads service no interstitial is due, so both flags change scene at once.
INSTANTIATE_TEST_SUITE_P(Scenes, ButtonLoad,
                         ::testing::Values(ButtonCase{"Direct", -1, false},
                                           ButtonCase{"AfterInterstitial", -1, true},
                                           ButtonCase{"ThroughScreen", 0, false},
                                           ButtonCase{"ThroughScreenAfterInterstitial", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonLoad, ADestroyedBindingNoLongerListens) {
    // Destroys only the binding component. The button object stays, so the press reaches a live
    // button and shows that the binding has let go of it.
    engine::Destroy(MakeButton({"Direct", -1, false}));
    app.Step();
    button->Press();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(loader->currentLoadingScene.empty());
}

class Splash : public SceneFlow {
protected:
    engine::AudioListener* listener = nullptr;
    // Called by each test instead of from SetUp, so that preferences can be written before the
    // splash starts. Replaces the four base scenes with a splash and its successor; listener is
    // filled in while the splash scene is being built.
    void StartSplash() {
        SceneManager::ClearRegistry();
        SceneManager::Register("Splash", [this] {
            auto* go = GameObject::Create("Splash");
            listener = go->AddComponent<engine::AudioListener>();
            go->AddComponent<SplashOrbeno::SplashController>()->audioListener = listener;
        });
        SceneManager::Register("Loader", [] { GameObject::Create("Loader-obj"); });
        app.Load("Splash");
    }
};

TEST_F(Splash, GoesSilentWhenSoundWasSwitchedOff) {
    engine::Prefs::SetInt("SFX", 0);
    StartSplash();
    EXPECT_FALSE(listener->enabled());
}

TEST_F(Splash, HandsOverToTheNextSceneAfterTheDelay) {
    StartSplash();
    EXPECT_TRUE(listener->enabled());
    // The checks at 2.4 s and 2.6 s enclose the hand-over delay, so changing the delay means
    // moving both.
    app.StepSeconds(2.4);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Splash");
    app.StepSeconds(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Loader");
}

}  // namespace
