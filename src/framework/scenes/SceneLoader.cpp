/*
 * Runs a scene change as two asynchronous loads, optionally behind an interstitial or a loading
 * screen. A request passes SanityCheck, is stored in currentLoadingScene, waits for the ad if one
 * is due, and then starts WaitToLoad. The engine's sceneLoaded event finishes the change: the name
 * moves to loadedScene and OnSceneLoaded goes out. The overloads with an index hand the request to
 * a loading screen, or use the plain load when that index has none.
 */
#include "SceneLoader.h"

#include "LoadingScreen.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"

namespace Quillomar {

using engine::Log;
using engine::SceneManager;

void SceneLoader::Awake() {
    Singleton::Awake();
    loadedScene = SceneManager::GetActiveScene()->name();
    SceneManager::sceneLoaded.Add(this, &SceneLoader::OnSceneLoadedCallback);
}

void SceneLoader::OnDestroy() {
    SceneManager::sceneLoaded.Remove(this, &SceneLoader::OnSceneLoadedCallback);
}

bool SceneLoader::SanityCheck(const std::string& sceneName) {
    if (sceneName == loadedScene) {
        Log::Warning("Loading scene that is currently loaded: " + sceneName);
        return false;
    }
    if (sceneName == currentLoadingScene) {
        Log::Warning("Loading scene that is currently being loaded: " + sceneName);
        return false;
    }
    return true;
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    if (!SanityCheck(sceneName)) return;
    currentLoadingScene = sceneName;
    LoadScene();
}

void SceneLoader::LoadSceneAfterInterstitial(const std::string& sceneName) {
    if (!SanityCheck(sceneName)) return;
    // Stored before the ad shows, so a repeated request for the same scene is refused while the ad
    // is still open.
    currentLoadingScene = sceneName;
    auto* ads = AdsManager::Instance();
    if (!ads || !ads->WillInterstitialBeShown()) {
        LoadScene();
        return;
    }
    ads->interstitial().OnClosed.Add(this, &SceneLoader::LoadSceneOnInterstitialClosed);
    // A show the SDK refuses later never closes either.
    ads->interstitial().OnShowFailed.Add(this, &SceneLoader::LoadSceneOnInterstitialClosed);
    ads->ShowInterstitialAd();
    // An ad that could not go on screen will never close: the change must not wait for it.
    if (!ads->interstitial().showing) LoadSceneOnInterstitialClosed();
}

// Whichever event arrives first removes both subscriptions; otherwise the next interstitial to
// close would start another scene change.
void SceneLoader::LoadSceneOnInterstitialClosed() {
    if (auto* ads = AdsManager::Instance()) {
        ads->interstitial().OnClosed.Remove(this, &SceneLoader::LoadSceneOnInterstitialClosed);
        ads->interstitial().OnShowFailed.Remove(this, &SceneLoader::LoadSceneOnInterstitialClosed);
    }
    LoadScene();
}

void SceneLoader::LoadScene() {
    // Sent before loading starts, while loadedScene still names the scene being left, so listeners
    // get the old and the new name.
    OnSceneChange.Invoke(loadedScene, currentLoadingScene);
    Log::Info("Start loading " + currentLoadingScene);
    StartRoutine(WaitToLoad(currentLoadingScene));
}

// The target is the routine's own: another scene loading meanwhile (a second request, or the
// engine's own load) clears currentLoadingScene, which would leave it nothing to load.
engine::Routine SceneLoader::WaitToLoad(std::string target) {
    asyncLoad = SceneManager::LoadSceneAsync(LOADING_SCENE_NAME);
    while (asyncLoad && !asyncLoad->isDone()) co_await engine::NextFrame();
    asyncLoad = SceneManager::LoadSceneAsync(target);
    // Progress is reported for the target only, and not once the load is done, so a listener must
    // take completion from OnSceneLoaded rather than wait for a final value.
    while (asyncLoad && !asyncLoad->isDone()) {
        OnSceneLoadProgress.Invoke(asyncLoad->progress());
        co_await engine::NextFrame();
    }
}

void SceneLoader::OnSceneLoadedCallback(engine::Scene* scene, engine::LoadSceneMode) {
    // The intermediate scene raises this event too. Without the return it would be recorded as the
    // target's arrival and clear currentLoadingScene too early.
    if (scene->name() == LOADING_SCENE_NAME) return;
    Log::Info("End loading " + currentLoadingScene);
    loadedScene = currentLoadingScene;
    currentLoadingScene.clear();
    OnSceneLoaded.Invoke();
}

LoadingScreen* SceneLoader::SetupLoadingScreen(int idx) {
    // With two screens, 0 and 1 are accepted, while -1 and 2 give a warning and null, which makes
    // the callers load without a screen.
    if (idx < 0 || idx >= int(loadingScreens.size()) || !loadingScreens[idx]) {
        Log::Warning("[SceneLoader.SetupLoadingScreen] no loading screen {0}", idx);
        return nullptr;
    }
    // Both handlers find the screen through this index, so it must be set before the screen can
    // open or close.
    loadingScreenIdx = idx;
    LoadingScreen* screen = loadingScreens[idx].get();
    screen->OnOpen.Add(this, &SceneLoader::OnOpenLoadingScreen);
    screen->OnClose.Add(this, &SceneLoader::OnCloseLoadingScreen);
    return screen;
}

void SceneLoader::LoadScene(const std::string& sceneName, int idx) {
    if (LoadingScreen* screen = SetupLoadingScreen(idx))
        screen->LoadScene(sceneName);
    else
        LoadScene(sceneName);
}

void SceneLoader::LoadSceneAfterInterstitial(const std::string& sceneName, int idx) {
    if (LoadingScreen* screen = SetupLoadingScreen(idx))
        screen->LoadSceneAfterInterstitial(sceneName);
    else
        LoadSceneAfterInterstitial(sceneName);
}

LoadingScreen* SceneLoader::CurrentScreen() const {
    bool valid = loadingScreenIdx >= 0 && loadingScreenIdx < int(loadingScreens.size());
    return valid ? loadingScreens[loadingScreenIdx].get() : nullptr;
}

void SceneLoader::OnOpenLoadingScreen() {
    if (auto* screen = CurrentScreen())
        screen->OnOpen.Remove(this, &SceneLoader::OnOpenLoadingScreen);
    OnLoadingScreenOpen.Invoke();
}

void SceneLoader::OnCloseLoadingScreen() {
    if (auto* screen = CurrentScreen())
        screen->OnClose.Remove(this, &SceneLoader::OnCloseLoadingScreen);
    OnLoadingScreenClose.Invoke();
    // Reset last: the removal above needs the index, and listeners of OnLoadingScreenClose can
    // still read which screen closed.
    loadingScreenIdx = -1;
}

void SceneLoader::Validate() const {
    RequireItems(loadingScreens, "loadingScreens");
}

}  // namespace Quillomar
