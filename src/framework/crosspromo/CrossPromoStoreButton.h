#pragma once
// The entry to the store scene from the app's own screens: shows the localized "More Games",
// waits (dimmed, with a spinner) until the catalogue is ready, and records the scene to come
// back to.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillomar::CrossPromo {

class CrossPromoStoreButton : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> m_logoGO;
    engine::Ref<engine::GameObject> m_loadingGO;
    engine::Ref<engine::Image> m_cloudsIMG;
    engine::Ref<engine::Text> m_moreGamesText;
    engine::Ref<engine::Button> m_button;

    bool m_clickable = false;

    void Initialize();
    void SetButton(bool enabled);
    void EnableButton();
    void SetMoreGamesText();
    void ClickOfferwallButton();

    void Validate() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForRawData();
};

}  // namespace Quillomar::CrossPromo
