#pragma once
// An overlay that opens before a scene change, shows the target's progress as a fill and a
// text, and closes when the target has loaded.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillomar {

class LoadingScreen : public engine::Component {
public:
    using LoaderFn = std::function<void(const std::string&)>;
    static constexpr float PROGRESS_TEXT_MUL = 100;

    // Scene data.
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> progressText;
    std::string progressTextFormat = "{0:0}%";
    std::string progressTextFormatKey;
    float startLoadingDelay = 0.5f;
    engine::Event<> OnOpen;
    engine::Event<> OnClose;

    void LoadScene(const std::string& sceneName);
    void LoadSceneAfterInterstitial(const std::string& sceneName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadSceneFn(const std::string& sceneName, LoaderFn loaderFn);
    void InvokableLoadSceneFn();
    void CloseOnLoad();
    void UpdateProgressImage(float progress);
    void UpdateProgressText(float progress);
    void OnChangeLanguage();

    LoaderFn _loaderFn;
    std::string _sceneName;
};

}  // namespace Quillomar
