#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/TestApp.h"

namespace {

// Every scene of the build order, loaded one after the other as the app reaches them (so the
// services made by the loader scene are there for the later ones), builds with its scene data
// complete and wakes and starts without a warning or an error.
TEST(SceneBuild, EveryScenesWiringIsCompleteAndItStartsCleanly) {
    testing_support::TestApp app;
    int scenes = engine::SceneManager::sceneCountInBuildSettings();
    ASSERT_GT(scenes, 4);
    for (int index = 0; index < scenes; ++index) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(index));
        app.Step();  // the load happens at the end of the frame
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), index);
        SCOPED_TRACE(engine::SceneManager::GetActiveScene()->name());
        app.Step(2);  // Start and a first update
        for (auto level : {engine::LogLevel::Warning, engine::LogLevel::Error})
            for (const std::string& line : app.log().texts(level)) ADD_FAILURE() << line;
        app.log().Clear();
    }
}

}  // namespace
