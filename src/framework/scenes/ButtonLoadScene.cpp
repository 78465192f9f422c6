/*
 * Turns a click into one of four scene loader calls, chosen by two scene settings: whether an
 * interstitial comes first, and which loading screen covers the change.
 */
#include "ButtonLoadScene.h"

#include "SceneLoader.h"

namespace Quillomar {

void ButtonLoadScene::Start() {
    if (button) button->onClick.Add(this, &ButtonLoadScene::LoadScene);
}

void ButtonLoadScene::OnDestroy() {
    if (button) button->onClick.Remove(this, &ButtonLoadScene::LoadScene);
}

void ButtonLoadScene::LoadScene() {
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader) return;
    // The default of -1 means no loading screen and 0 picks the first; the loader falls back to a
    // plain load when it has no screen at the index.
    if (selectLoadingScreen < 0) {
        if (showInterstitial)
            loader->LoadSceneAfterInterstitial(sceneName);
        else
            loader->LoadScene(sceneName);
    } else {
        if (showInterstitial)
            loader->LoadSceneAfterInterstitial(sceneName, selectLoadingScreen);
        else
            loader->LoadScene(sceneName, selectLoadingScreen);
    }
}

void ButtonLoadScene::Validate() const {
    Require(button, "button");
}

}  // namespace Quillomar
