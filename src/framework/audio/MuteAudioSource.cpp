/*
 * Keeps the object's audio source in step with one channel's switch: Awake finds the source, then
 * Start subscribes to the channel's event and applies the current state.
 */
#include "MuteAudioSource.h"

#include "AudioManager.h"

namespace Quillomar {

void MuteAudioSource::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
}

void MuteAudioSource::Start() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    manager->ChannelEvent(_channelType).Add(this, &MuteAudioSource::Apply);
    Apply(manager->IsChannelEnabled(_channelType));
}

void MuteAudioSource::OnDestroy() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    // Covers each listed channel, so the handler is removed even if _channelType changed after
    // Start.
    for (auto channel : {AudioChannelType::music, AudioChannelType::SFX, AudioChannelType::general})
        manager->ChannelEvent(channel).Remove(this, &MuteAudioSource::Apply);
}

void MuteAudioSource::Apply(bool on) {
    if (_audioSource) _audioSource->SetMute(!on);
}

}  // namespace Quillomar
