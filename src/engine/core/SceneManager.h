#pragma once
// Scenes registered by name in a build order; loads replace every object not kept alive.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A scene load that completes over several frames.
class AsyncOperation {
public:
    explicit AsyncOperation(int frames) : framesLeft_(frames) {}
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    Event<AsyncOperation*> completed{true};

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int framesLeft_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Appends a scene to the build order.
    static void Register(std::string name, Builder builder);
    static void ClearRegistry();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name);
    // The name of the scene at `buildIndex`; empty when there is none.
    static std::string NameOfBuildIndex(int buildIndex);

    // Synchronous loads take effect at the end of the current frame.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when no such scene is registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once; for start-up and tests.
    static bool LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static std::vector<Scene*> LoadedScenes();

    static Event<Scene*, LoadSceneMode> sceneLoaded;
    static Event<Scene*> sceneUnloaded;
    static Event<Scene*, Scene*> activeSceneChanged;

    // The first fault in the loaded scenes and pending loads ("" when sound): the active scene is
    // a loaded one, and every pending load names a scene of the build order.
    static std::string SceneFault();

    // Runs the loads that are due; called by the engine at the end of every frame.
    static void ProcessPending();
    // Forgets every loaded scene (objects are the world's to clear).
    static void Reset();

    // Frames an asynchronous load takes before it completes: long enough for a progress bar
    // to be seen filling.
    static constexpr int kAsyncFrames = 15;
};

}  // namespace engine
