/*
 * Shows the saved switches on the two toggles at start; each toggle handler applies its new value
 * to the audio service and then saves it.
 */
#include "Settings.h"

#include "DataAcces.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/Popup.h"

namespace game {

void Settings::Start() {
    if (_SoundToggle) _SoundToggle->SetIsOn(DataAcces::GetSoundEnabled());
    if (_MusicToggle) _MusicToggle->SetIsOn(DataAcces::GetMusicEnabled());
}

void Settings::ToggleMusic(bool enable) {
    if (auto* audio = Quillomar::AudioManager::Instance()) audio->SetMusic(enable, true);
    // Saved even when there is no audio service to apply it to, so the choice is kept.
    DataAcces::SaveMusicEnable(enable);
}

void Settings::ToggleSound(bool enable) {
    if (auto* audio = Quillomar::AudioManager::Instance()) audio->SetSFX(enable, true);
    DataAcces::SaveSoundEnable(enable);
}

void Settings::CloseSettings() {
    auto* popup = GetComponent<Quillomar::Popup>();
    if (popup && popup->isOpen())
        popup->Close();
    else
        gameObject()->SetActive(false);
}

void Settings::Validate() const {
    Require(_SoundToggle, "_SoundToggle");
    Require(_MusicToggle, "_MusicToggle");
}

}  // namespace game
