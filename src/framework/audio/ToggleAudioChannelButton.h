#pragma once
// A button that flips the switch of one audio channel and shows its state.
#include "AudioChannelType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class ToggleAudioChannelButton : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Button> _button;
    engine::Event<> toggleON;
    engine::Event<> toggleOFF;
    AudioChannelType _channelType = AudioChannelType::general;
    void Validate() const override;

protected:
    void Start() override;

private:
    void OnClick();
    void ShowState();
};

}  // namespace Quillomar
