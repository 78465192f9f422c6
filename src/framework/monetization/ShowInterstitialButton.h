#pragma once
// A debug button that asks the ads manager for an interstitial (its phase, pacing and loaded
// tests apply).
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class ShowInterstitialButton : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Button> button;
    void Validate() const override { Require(button, "button"); }

protected:
    void Awake() override;
};

}  // namespace Quillomar
