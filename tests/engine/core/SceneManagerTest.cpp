/*
 * Registers small scenes, each of which builds one named object, and checks what loading does to
 * the objects, the active scene and the callbacks. Loads are requested first and take effect as
 * the app steps, so the tests look at the state both before and after a step. The registry and the
 * two scene events are static, so tests reset what they change there.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/TestApp.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

class Scenes : public ::testing::Test {
protected:
    // The order of registration gives the build indices: first is 0, second 1, third 2. Clearing
    // the registry first keeps scenes of earlier tests from shifting them.
    void SetUp() override {
        SceneManager::ClearRegistry();
        for (const char* name : {"first", "second", "third"})
            SceneManager::Register(name,
                                   [name] { GameObject::Create(std::string(name) + "-obj"); });
    }
    testing_support::TestApp app;
};

TEST_F(Scenes, SingleLoadReplacesEverythingButSurvivors) {
    app.Load("first");
    GameObject* keeper = GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    // A Ref turns false when its object is destroyed, so it can still be tested after the load; a
    // raw pointer could not.
    engine::Ref<GameObject> old = GameObject::Find("first-obj");
    ASSERT_TRUE(old);

    ASSERT_TRUE(SceneManager::LoadScene("second"));
    EXPECT_TRUE(old) << "a synchronous load waits for the end of the frame";
    app.Step();
    EXPECT_FALSE(old);
    EXPECT_NE(GameObject::Find("second-obj"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "second");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    app.Load("first");
    // Index 2 is "third", loaded here by number instead of name.
    SceneManager::LoadScene(2, LoadSceneMode::Additive);
    app.Step();
    EXPECT_NE(GameObject::Find("first-obj"), nullptr);
    EXPECT_NE(GameObject::Find("third-obj"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "first");
}

TEST_F(Scenes, AsyncLoadReportsProgressBelowOneUntilDone) {
    app.Load("first");
    std::vector<std::string> loaded, changed;
    // Both callbacks hold references to locals of this test, so they must be removed from the
    // static events before it returns.
    SceneManager::sceneLoaded.Add(
        [&](engine::Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    SceneManager::activeSceneChanged.Add([&](engine::Scene* from, engine::Scene* to) {
        // With no previous scene the entry would start with ">"; here it reads "first>third".
        changed.push_back((from ? from->name() : "") + ">" + to->name());
    });
    auto op = SceneManager::LoadSceneAsync("third");
    ASSERT_TRUE(op);
    std::vector<float> progress;
    // Progress is sampled before each step, so each sample belongs to an unfinished load, during
    // which the old scene must stay whole.
    while (!op->isDone()) {
        progress.push_back(op->progress());
        EXPECT_NE(GameObject::Find("first-obj"), nullptr);
        app.Step();
    }
    // An assertion that stops the test, as progress.back() below needs a list that is not empty.
    ASSERT_GE(progress.size(), 3u) << "completes over several frames";
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(GameObject::Find("first-obj"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"third"}));
    EXPECT_EQ(changed, (std::vector<std::string>{"first>third"}));
    SceneManager::sceneLoaded.Clear();
    SceneManager::activeSceneChanged.Clear();
}

TEST_F(Scenes, UnknownScenesAreRefused) {
    app.Load("first");
    EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
    // The registered indices run from 0 to 2.
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_EQ(SceneManager::LoadSceneAsync("nowhere"), nullptr);
    EXPECT_TRUE(app.log().Contains("Scene 'nowhere' is not in the build order"));
    EXPECT_TRUE(app.log().Contains("No scene with build index 7"));
    // A step gives a load queued by mistake the chance to happen, which would change the active
    // scene.
    app.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "first");
}

TEST_F(Scenes, UnloadRunsTheLifecycleOfTheOldObjects) {
    // Static, so it outlives the fixture's app and the builder kept in the registry, both of which
    // can outlast this function's locals.
    static testing_support::Journal journal;
    SceneManager::Register("recorded", [&] {
        GameObject::Create("r")->AddComponent<testing_support::Recorder>(&journal, "r");
    });
    app.Load("recorded");
    // Replaces the recorded scene, which destroys its object and with it the recorder.
    app.Load("first");
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

}  // namespace
