#pragma once
// A toggle whose picture switches between an on and an off image.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

class ToggleUISwapSprites : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Image> ImageToSwap;
    std::shared_ptr<engine::Sprite> OnImage;
    std::shared_ptr<engine::Sprite> OffImage;
    engine::Ref<engine::Toggle> _toggle;  // none: the toggle on this object
    void Validate() const override;

    // The toggle, taken from this object the first time when the scene set none.
    engine::Toggle* _Toggle();
    void ValueChanged(bool value);

protected:
    void Start() override;
};

}  // namespace game
