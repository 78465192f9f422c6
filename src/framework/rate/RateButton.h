#pragma once
// A button that asks the user to rate the app, after the parents' age check: the rating may leave
// for the store page.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class RateButton : public engine::Component {
public:
    // Scene data; the button on this object when unset.
    engine::Ref<engine::Button> button;

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillomar
