/*
 * Puts an overlay and a delay in front of a SceneLoader request. Both load calls keep the scene
 * name and a function that makes the real request, invoke OnOpen, and run that function after
 * startLoadingDelay. The loader's progress events drive the image and the text while the component
 * is enabled. OnClose follows when the loader reports the scene loaded, or at once when it refused
 * the request.
 */
#include "LoadingScreen.h"

#include "SceneLoader.h"
#include "engine/util/Format.h"
#include "framework/localization/Localization.h"

namespace Quillomar {

void LoadingScreen::LoadScene(const std::string& sceneName) {
    LoadSceneFn(sceneName, [](const std::string& name) {
        // The overload without an index is the plain load; the one with an index would lead back
        // to a loading screen.
        if (auto* loader = SceneLoader::Instance()) loader->LoadScene(name);
    });
}

void LoadingScreen::LoadSceneAfterInterstitial(const std::string& sceneName) {
    LoadSceneFn(sceneName, [](const std::string& name) {
        if (auto* loader = SceneLoader::Instance()) loader->LoadSceneAfterInterstitial(name);
    });
}

void LoadingScreen::LoadSceneFn(const std::string& sceneName, LoaderFn loaderFn) {
    _sceneName = sceneName;
    _loaderFn = std::move(loaderFn);
    OnOpen.Invoke();
    if (auto* loader = SceneLoader::Instance())
        loader->OnSceneLoaded.Add(this, &LoadingScreen::CloseOnLoad);
    Invoke([this] { InvokableLoadSceneFn(); }, startLoadingDelay);
}

void LoadingScreen::InvokableLoadSceneFn() {
    _loaderFn(_sceneName);
    // A refused request never loads, so nothing would close the screen.
    auto* loader = SceneLoader::Instance();
    // An accepted request has stored its name by the time the call returns, so another value here
    // means a refusal. A request refused because that same scene is already loading still matches,
    // and the screen closes with that load.
    if (!loader || loader->currentLoadingScene != _sceneName) CloseOnLoad();
}

void LoadingScreen::CloseOnLoad() {
    // Each load subscribes again, so the handler has to go here, or the screen would also react to
    // later loads it did not open for.
    if (auto* loader = SceneLoader::Instance())
        loader->OnSceneLoaded.Remove(this, &LoadingScreen::CloseOnLoad);
    OnClose.Invoke();
}

void LoadingScreen::OnEnable() {
    auto* localization = Localization::Instance();
    if (!progressTextFormatKey.empty() && localization) {
        // With a key set, the localized format replaces the one from the scene data.
        progressTextFormat = localization->GetText(progressTextFormatKey);
        localization->OnChangeLanguage.Add(this, &LoadingScreen::OnChangeLanguage);
    }
    auto* loader = SceneLoader::Instance();
    if (!loader) return;
    if (progressImage) loader->OnSceneLoadProgress.Add(this, &LoadingScreen::UpdateProgressImage);
    if (progressText) loader->OnSceneLoadProgress.Add(this, &LoadingScreen::UpdateProgressText);
}

void LoadingScreen::OnDisable() {
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &LoadingScreen::OnChangeLanguage);
    auto* loader = SceneLoader::Instance();
    if (!loader) return;
    loader->OnSceneLoadProgress.Remove(this, &LoadingScreen::UpdateProgressImage);
    loader->OnSceneLoadProgress.Remove(this, &LoadingScreen::UpdateProgressText);
    loader->OnSceneLoaded.Remove(this, &LoadingScreen::CloseOnLoad);
}

// Text already on screen keeps the old format until the next progress event.
void LoadingScreen::OnChangeLanguage() {
    if (auto* localization = Localization::Instance())
        progressTextFormat = localization->GetText(progressTextFormatKey);
}

void LoadingScreen::UpdateProgressImage(float progress) {
    if (progressImage) progressImage->SetFillAmount(progress);
}

void LoadingScreen::UpdateProgressText(float progress) {
    // A progress of 0.5 becomes 50, which the default format shows as 50%.
    if (progressText)
        progressText->SetText(engine::Format(progressTextFormat, PROGRESS_TEXT_MUL * progress));
}

}  // namespace Quillomar
