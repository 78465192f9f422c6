/*
 * Flips a channel's switch on a click and raises the event that matches the resulting state, once
 * at start and again after each flip.
 */
#include "ToggleAudioChannelButton.h"

#include "AudioManager.h"

namespace Quillomar {

void ToggleAudioChannelButton::Start() {
    if (_button) _button->onClick.Add(this, &ToggleAudioChannelButton::OnClick);
    ShowState();
}

void ToggleAudioChannelButton::OnClick() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    manager->SetChannelEnabled(_channelType, !manager->IsChannelEnabled(_channelType), true);
    ShowState();
}

void ToggleAudioChannelButton::ShowState() {
    AudioManager* manager = AudioManager::Instance();
    // Without a manager the channel counts as off, so toggleOFF is raised.
    bool on = manager && manager->IsChannelEnabled(_channelType);
    (on ? toggleON : toggleOFF).Invoke();
}

void ToggleAudioChannelButton::Validate() const {
    Require(_button, "_button");
}

}  // namespace Quillomar
