#include "MuteAudioSource.h"

#include "AudioManager.h"

namespace Quillomar {

void MuteAudioSource::Awake() { _audioSource = GetComponent<engine::AudioSource>(); }

void MuteAudioSource::Start() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    switch (_channelType) {
        case AudioChannelType::music:
            manager->OnSetMusic.Add(this, &MuteAudioSource::Apply);
            Apply(manager->musicEnabled());
            break;
        case AudioChannelType::SFX:
            manager->OnSetSFX.Add(this, &MuteAudioSource::Apply);
            Apply(manager->sfxEnabled());
            break;
        case AudioChannelType::general:
            manager->OnSetAudio.Add(this, &MuteAudioSource::Apply);
            Apply(manager->audioEnabled());
            break;
    }
}

void MuteAudioSource::OnDestroy() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    manager->OnSetMusic.Remove(this, &MuteAudioSource::Apply);
    manager->OnSetSFX.Remove(this, &MuteAudioSource::Apply);
    manager->OnSetAudio.Remove(this, &MuteAudioSource::Apply);
}

void MuteAudioSource::Apply(bool on) {
    if (_audioSource) _audioSource->SetMute(!on);
}

}  // namespace Quillomar
