#pragma once
// The privacy-options button: shown only to users for whom the consent SDK requires privacy
// options, once the consent flow has passed; a tap opens the consent form again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class ModifyConsentButton : public engine::Component {
public:
    // Found on the button's own object. Without one, whatever guards the way to the form calls
    // OnClick itself (the parents' age check does).
    engine::Ref<engine::Button> _button;

    void OnClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnableButton();
};

}  // namespace Quillomar
