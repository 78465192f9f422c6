#pragma once
// Changes scene by name through the small intermediate scene "LoadingScene", which frees the
// old scene before the target loads; reports the target's progress every frame and refuses a
// request for the scene it last loaded or is loading.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "framework/foundation/Singleton.h"
#include "framework/scenes/SceneNames.h"

namespace Quillomar {

class LoadingScreen;

class SceneLoader : public Singleton<SceneLoader> {
public:
    static constexpr const char* LOADING_SCENE_NAME = SceneNames::LoadingScene;

    std::string currentLoadingScene;
    std::string loadedScene;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    engine::Event<> OnSceneLoaded;
    engine::Event<std::string, std::string> OnSceneChange;
    engine::Event<float> OnSceneLoadProgress;
    engine::Event<> OnLoadingScreenOpen;
    engine::Event<> OnLoadingScreenClose;
    int loadingScreenIdx = -1;
    // Scene data.
    std::vector<engine::Ref<LoadingScreen>> loadingScreens;
    void Validate() const override;

    void LoadScene(const std::string& sceneName);
    void LoadSceneAfterInterstitial(const std::string& sceneName);
    void LoadScene(const std::string& sceneName, int loadingScreenIdx);
    void LoadSceneAfterInterstitial(const std::string& sceneName, int loadingScreenIdx);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool SanityCheck(const std::string& sceneName);
    void LoadScene();
    void LoadSceneOnInterstitialClosed();
    engine::Routine WaitToLoad(std::string target);
    void OnSceneLoadedCallback(engine::Scene* scene, engine::LoadSceneMode mode);
    LoadingScreen* SetupLoadingScreen(int idx);
    LoadingScreen* CurrentScreen() const;
    void OnOpenLoadingScreen();
    void OnCloseLoadingScreen();
};

}  // namespace Quillomar
