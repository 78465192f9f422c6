#pragma once
// An overlay that covers the start of the app while an app-open ad may come, and the configured
// events that hold and release that start.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillomar {

class AppOpenAdLoading : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> m_loadingGameObject;
    float m_maxTimeInSeconds = 2;
    engine::Event<> m_StopApp, m_InitApp;

    void StopApp() { m_StopApp.Invoke(); }
    void InitApp() { m_InitApp.Invoke(); }
    void Show();
    void Hide();
    void Validate() const override { Require(m_loadingGameObject, "m_loadingGameObject"); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillomar
