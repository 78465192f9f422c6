/*
 * Listens to a toggle and shows the on or off picture to match its value.
 */
#include "ToggleUISwapSprites.h"

#include "engine/util/Log.h"

namespace game {

engine::Toggle* ToggleUISwapSprites::_Toggle() {
    if (!_toggle) _toggle = GetComponent<engine::Toggle>();
    return _toggle.get();
}

void ToggleUISwapSprites::Start() {
    engine::Toggle* toggle = _Toggle();
    if (!toggle) {
        engine::Log::Warning("ToggleUISwapSprites on {0}: no toggle", gameObject()->name());
        return;
    }
    toggle->onValueChanged.Add(this, &ToggleUISwapSprites::ValueChanged);
    // The subscription covers later changes, so the toggle's present value is applied once here;
    // otherwise the picture could disagree with it until the first change.
    ValueChanged(toggle->isOn());
}

void ToggleUISwapSprites::ValueChanged(bool value) {
    if (ImageToSwap) ImageToSwap->SetSprite(value ? OnImage : OffImage);
}

void ToggleUISwapSprites::Validate() const {
    Require(ImageToSwap, "ImageToSwap");
    Require(OnImage, "OnImage");
    Require(OffImage, "OffImage");
}

}  // namespace game
