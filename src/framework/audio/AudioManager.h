#pragma once
// The one place that plays music and sound effects: a fixed pool of sources, sounds by name,
// and the general, effects and music switches kept in the preferences and applied to the mixer.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AudioChannelType.h"
#include "AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

// How one sound plays, named at the call: PlaySound(id, {.pitch = 1.2f, .volume = 0.5f}).
struct SoundSettings {
    // None: a named sound keeps its own pitch (random within its range), a clip plays at 1.
    std::optional<float> pitch;
    // A named sound's volume is scaled by it; a clip plays at it.
    float volume = 1;
};

class AudioManager : public Singleton<AudioManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Source = engine::Ref<engine::AudioSource>;

    static constexpr float MIN_VOLUME_DB = -80;
    static constexpr float NORMAL_VOLUME_DB = 0;
    static constexpr float MAX_VOLUME_DB = 20;
    static constexpr const char* VOLUME_PARAM_PREFIX = "Volume - ";

    // Scene data.
    std::shared_ptr<engine::AudioMixer> mixer;
    std::vector<std::shared_ptr<engine::AudioMixerGroup>> channels;  // general, SFX, music
    engine::Ref<AudioLibrary> _audioLibrary;
    std::vector<Source> _musicJukes;
    Source _sfxJuke;
    std::vector<Source> _sfxPitchedJukes;
    // The group below the effects channel that every sound effect plays through (the voice
    // has its own beside it), and how far it goes down while a voice prompt plays; optional.
    std::shared_ptr<engine::AudioMixerGroup> _effectsBus;
    float _effectsDuckDb = 9;
    void Validate() const override;

    engine::Event<bool> OnSetAudio, OnSetMusic, OnSetSFX;

    // The stored switches ("Audio", "SFX", "Music"; absent is on), without a manager.
    static bool IsAudioEnabled();
    static bool IsSfxEnabled();
    static bool IsMusicEnabled();

    bool audioEnabled() const { return _audioEnabled; }
    bool sfxEnabled() const { return _sfxEnabled; }
    bool musicEnabled() const { return _musicEnabled; }
    void SetSFX(bool v, bool save);
    void SetMusic(bool v, bool save);
    void SetAudio(bool v, bool save);
    bool ToggleSFX();
    bool ToggleMusic();
    bool ToggleAudio();
    void SetChannelVolume(int channelIdx, float volumeDecibels);
    // The switch, setter and event of one channel.
    bool IsChannelEnabled(AudioChannelType channel) const;
    void SetChannelEnabled(AudioChannelType channel, bool v, bool save);
    engine::Event<bool>& ChannelEvent(AudioChannelType channel);

    void PlayMusic(const std::string& audioAssetID, float volumeScale);
    void PlayMusic(const Clip& clip, float playVolume);
    void PlayMusicOneShot(const Clip& clip, float playVolume);
    void StopMusic();
    engine::AudioSource* activeMusicJuke() const { return _activeMusicJuke.get(); }

    void PlaySound(const std::string& id, SoundSettings settings = {});
    void PlayPitchedSound(const std::string& audioAssetID, float pitchScale);
    void PlaySound(const Clip& clip, SoundSettings settings = {});
    // One of them, at random.
    void PlaySound(const std::vector<Clip>& clips, SoundSettings settings = {});
    void PlaySound(const std::vector<std::string>& ids, SoundSettings settings = {});
    void StopAllSounds();

    // Where a sound effect's own source plays: the effects bus, else the effects channel.
    std::shared_ptr<engine::AudioMixerGroup> EffectsGroup() const;
    // Effects go down under a voice prompt, so it is heard over a drill; and back up after.
    void DuckEffects(bool ducked);
    bool effectsDucked() const { return _effectsDucked; }

    // A source of the manager's own, not started: the caller plays and stops it.
    engine::AudioSource* PlayManualSound(const Clip& clip, bool loop);
    void DeleteManualAudioSource(engine::AudioSource* source);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    void PlaySound(const AudioAsset& asset, float volumeScale);
    engine::AudioSource* GetFirstUnusedPitchedJuke();
    void ApplyChannelVolume(int channel, bool on);
    const AudioAsset* Find(const std::string& id) const;

    bool _audioEnabled = true;
    bool _sfxEnabled = true;
    bool _musicEnabled = true;
    bool _effectsDucked = false;
    float _effectsBusDb = 0;  // the bus's own level, undocked
    std::deque<Source> _musicJukesPriority;
    Source _activeMusicJuke;
    std::deque<Source> _sfxPitchedJukesPriority;
};

}  // namespace Quillomar
