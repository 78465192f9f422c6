#pragma once
// Puts the parents' age check in front of a button's action: a click opens the check, and only
// a pass of that same opening runs onClickAfterAgeVerification. To guard a button, add this
// component beside it and wire the action to onClickAfterAgeVerification instead of onClick.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class AgeVerificationButton : public engine::Component {
public:
    // Scene data; `button` falls back to the object's own button.
    engine::Ref<engine::Button> button;
    engine::Event<> onClickAfterAgeVerification;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenAgeVerification();
    void OnAgeVerified();
};

}  // namespace Quillomar
