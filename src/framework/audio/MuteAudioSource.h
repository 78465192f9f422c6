#pragma once
// Mutes the audio source of its object while the switch of its channel is off.
#include "AudioChannelType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Quillomar {

class MuteAudioSource : public engine::Component {
public:
    // Scene data.
    AudioChannelType _channelType = AudioChannelType::general;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(bool on);
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Quillomar
