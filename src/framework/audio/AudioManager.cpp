/*
 * Plays music and effects through fixed sets of sources and switches the general, effects and
 * music channels on or off. A sound asked for by name is looked up in the library and goes to a
 * juke with the asset's volume scaled by the caller's. Awake fills the queues the jukes are taken
 * from, and Start then applies the stored switches. A switch change updates the flag, the
 * preferences if asked, then the mixer, and raises its event last.
 */
#include "AudioManager.h"

#include "engine/io/Prefs.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace Quillomar {

using engine::Prefs;

namespace {
bool Stored(const char* key) {
    return Prefs::GetInt(key, 1) == 1;
}
void Store(const char* key, bool v) {
    Prefs::SetInt(key, v ? 1 : 0);
    Prefs::Save();
}
}  // namespace

bool AudioManager::IsAudioEnabled() {
    return Stored("Audio");
}
bool AudioManager::IsSfxEnabled() {
    return Stored("SFX");
}
bool AudioManager::IsMusicEnabled() {
    return Stored("Music");
}

void AudioManager::Awake() {
    Singleton::Awake();
    _musicJukesPriority.assign(_musicJukes.begin(), _musicJukes.end());
    _sfxPitchedJukesPriority.assign(_sfxPitchedJukes.begin(), _sfxPitchedJukes.end());
    if (_sfxJuke) _sfxJuke->SetEnabled(_sfxEnabled);
    for (auto& s : _sfxPitchedJukes)
        if (s) s->SetEnabled(_sfxEnabled);
    for (auto& s : _musicJukes)
        if (s) s->SetEnabled(_musicEnabled);
    // Taken while nothing is ducked, since DuckEffects works out both of its levels from this one.
    if (_effectsBus) _effectsBusDb = _effectsBus->volumeDb();
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::EffectsGroup() const {
    if (_effectsBus) return _effectsBus;
    auto sfx = size_t(AudioChannelType::SFX);
    return channels.size() > sfx ? channels[sfx] : nullptr;
}

void AudioManager::DuckEffects(bool ducked) {
    if (ducked == _effectsDucked || !_effectsBus) return;
    _effectsDucked = ducked;
    // Counted from the stored level, not the current one, so repeated ducking cannot drift: a bus
    // at -3 dB with a duck of 9 goes to -12 and back to -3.
    _effectsBus->SetVolumeDb(_effectsBusDb - (ducked ? _effectsDuckDb : 0));
}

void AudioManager::Start() {
    // The flags start as true, so a stored "on" ends at the early return of SetSFX and SetMusic;
    // SetAudio has none and applies its channel either way.
    SetSFX(IsSfxEnabled(), true);
    SetMusic(IsMusicEnabled(), true);
    SetAudio(IsAudioEnabled(), true);
}

void AudioManager::OnApplicationFocus(bool focused) {
    SetAudio(focused, false);
}

void AudioManager::ApplyChannelVolume(int channel, bool on) {
    SetChannelVolume(channel, on ? NORMAL_VOLUME_DB : MIN_VOLUME_DB);
}

void AudioManager::SetChannelVolume(int channelIdx, float volumeDecibels) {
    if (!mixer || channelIdx < 0 || channelIdx >= int(channels.size()) || !channels[channelIdx]) {
        engine::Log::Warning("[AudioManager.SetChannelVolume] no channel {0}", channelIdx);
        return;
    }
    // The parameter is found by the group's name, so renaming a group means renaming its mixer
    // parameter too.
    mixer->SetFloat(VOLUME_PARAM_PREFIX + channels[channelIdx]->name(), volumeDecibels);
}

void AudioManager::SetSFX(bool v, bool save) {
    if (v == _sfxEnabled) return;
    _sfxEnabled = v;
    if (_sfxJuke) _sfxJuke->SetMute(!v);
    if (save) Store("SFX", v);
    ApplyChannelVolume(1, v);
    OnSetSFX.Invoke(v);
}

void AudioManager::SetMusic(bool v, bool save) {
    if (v == _musicEnabled) return;
    _musicEnabled = v;
    if (save) Store("Music", v);
    ApplyChannelVolume(2, v);
    OnSetMusic.Invoke(v);
}

void AudioManager::SetAudio(bool v, bool save) {
    _audioEnabled = v;
    if (save) Store("Audio", v);
    ApplyChannelVolume(0, v);
    OnSetAudio.Invoke(v);
}

bool AudioManager::IsChannelEnabled(AudioChannelType channel) const {
    switch (channel) {
        case AudioChannelType::music:
            return _musicEnabled;
        case AudioChannelType::SFX:
            return _sfxEnabled;
        case AudioChannelType::general:
            return _audioEnabled;
    }
    return false;
}

void AudioManager::SetChannelEnabled(AudioChannelType channel, bool v, bool save) {
    switch (channel) {
        case AudioChannelType::music:
            SetMusic(v, save);
            break;
        case AudioChannelType::SFX:
            SetSFX(v, save);
            break;
        case AudioChannelType::general:
            SetAudio(v, save);
            break;
    }
}

engine::Event<bool>& AudioManager::ChannelEvent(AudioChannelType channel) {
    switch (channel) {
        case AudioChannelType::music:
            return OnSetMusic;
        case AudioChannelType::SFX:
            return OnSetSFX;
        case AudioChannelType::general:
            break;
    }
    return OnSetAudio;
}

bool AudioManager::ToggleSFX() {
    SetSFX(!_sfxEnabled, true);
    return _sfxEnabled;
}
bool AudioManager::ToggleMusic() {
    SetMusic(!_musicEnabled, true);
    return _musicEnabled;
}
bool AudioManager::ToggleAudio() {
    SetAudio(!_audioEnabled, true);
    return _audioEnabled;
}

const AudioAsset* AudioManager::Find(const std::string& id) const {
    if (!_audioLibrary) {
        engine::Log::Warning("[AudioManager] no audio library for \"" + id + "\"");
        return nullptr;
    }
    return _audioLibrary->Get(id);
}

void AudioManager::PlayMusic(const std::string& audioAssetID, float volumeScale) {
    if (const AudioAsset* asset = Find(audioAssetID))
        PlayMusic(asset->clip(), asset->options().volume() * volumeScale);
}

void AudioManager::PlayMusic(const Clip& clip, float playVolume) {
    if (_musicJukesPriority.empty()) {
        engine::Log::Warning("[AudioManager.PlayMusic] no idle music source");
        return;
    }
    // The queue holds the idle jukes; the playing one is kept out of it. With jukes A and B, the
    // first track takes A, the second takes B and puts A back. With a single juke, a second track
    // ends at the warning above unless StopMusic came between.
    Source next = _musicJukesPriority.front();
    _musicJukesPriority.pop_front();
    if (!next) return;
    next->SetClip(clip);
    Source previous = _activeMusicJuke;
    if (previous) {
        previous->Stop();
        previous->SetEnabled(false);
    }
    next->SetVolume(playVolume);
    next->SetEnabled(_musicEnabled);
    next->Play();
    if (previous) _musicJukesPriority.push_back(previous);
    _activeMusicJuke = next;
}

void AudioManager::PlayMusicOneShot(const Clip& clip, float playVolume) {
    // Plays outside the jukes, so StopMusic does not reach it and the switch has to be tested
    // here.
    if (_musicEnabled) engine::AudioSource::PlayClipAtPoint(clip, {}, playVolume);
}

void AudioManager::StopMusic() {
    if (!_activeMusicJuke) return;
    _activeMusicJuke->Stop();
    _activeMusicJuke->SetEnabled(false);
    // Queued before the reference is cleared; otherwise each stop would cost the pool a juke.
    _musicJukesPriority.push_back(_activeMusicJuke);
    _activeMusicJuke.Reset();
}

// Goes round the pool without asking whether a juke is still playing: with three, the fourth sound
// gets the first one again. The result is null for an empty pool or a source that is gone.
engine::AudioSource* AudioManager::GetFirstUnusedPitchedJuke() {
    if (_sfxPitchedJukesPriority.empty()) return nullptr;
    Source s = _sfxPitchedJukesPriority.front();
    _sfxPitchedJukesPriority.pop_front();
    _sfxPitchedJukesPriority.push_back(s);
    return s.get();
}

void AudioManager::PlaySound(const AudioAsset& asset, float volumeScale) {
    float volume = asset.options().volume() * volumeScale;
    engine::Vector2 range = asset.options().pitchRange();
    // Pitch is set on the source, not on the single shot, so sounds with a pitch range use the
    // rotating jukes and leave the shared _sfxJuke alone.
    if (range.x != range.y) {
        if (auto* juke = GetFirstUnusedPitchedJuke()) {
            juke->SetPitch(asset.options().randomPitch());
            juke->PlayOneShot(asset.clip(), volume);
        }
    } else if (_sfxJuke) {
        _sfxJuke->PlayOneShot(asset.clip(), volume);
    }
}

void AudioManager::PlaySound(const std::string& id, SoundSettings settings) {
    const AudioAsset* asset = Find(id);
    if (!asset) return;
    // A given pitch replaces the asset's range, while the volumes multiply: 0.8 in the asset and
    // 0.5 asked for play at 0.4.
    if (!settings.pitch) return PlaySound(*asset, settings.volume);
    PlaySound(asset->clip(),
              {.pitch = settings.pitch, .volume = asset->options().volume() * settings.volume});
}

// Here the pitch scales the asset's random one instead of replacing it: a range of 0.9 to 1.1 with
// a scale of 2 plays between 1.8 and 2.2.
void AudioManager::PlayPitchedSound(const std::string& audioAssetID, float pitchScale) {
    if (const AudioAsset* asset = Find(audioAssetID))
        PlaySound(asset->clip(), {.pitch = asset->options().randomPitch() * pitchScale,
                                  .volume = asset->options().volume()});
}

void AudioManager::PlaySound(const Clip& clip, SoundSettings settings) {
    if (auto* juke = GetFirstUnusedPitchedJuke()) {
        // Set even when none is given, as the juke may still have the pitch of an earlier sound.
        juke->SetPitch(settings.pitch.value_or(1));
        juke->PlayOneShot(clip, settings.volume);
    }
}

void AudioManager::PlaySound(const std::vector<Clip>& clips, SoundSettings settings) {
    // Relies on Range leaving out its upper bound, since the index must stay below the size.
    if (!clips.empty()) PlaySound(clips[engine::Random::Range(0, int(clips.size()))], settings);
}

void AudioManager::PlaySound(const std::vector<std::string>& ids, SoundSettings settings) {
    if (!ids.empty()) PlaySound(ids[engine::Random::Range(0, int(ids.size()))], settings);
}

// Reaches the pitched jukes alone; _sfxJuke, manual sources and music play on.
void AudioManager::StopAllSounds() {
    for (auto& s : _sfxPitchedJukes)
        if (s) s->Stop();
}

engine::AudioSource* AudioManager::PlayManualSound(const Clip& clip, bool loop) {
    // Each call adds a component to the manager's own object, and the caller hands it to
    // DeleteManualAudioSource when done.
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    // Manual sounds are effects: the effects switch silences them, a prompt ducks them.
    source->SetOutputAudioMixerGroup(EffectsGroup());
    return source;
}

void AudioManager::DeleteManualAudioSource(engine::AudioSource* source) {
    engine::Destroy(source);
}

// _effectsBus is not required: without it EffectsGroup falls back to the channel and DuckEffects
// does nothing.
void AudioManager::Validate() const {
    Require(mixer, "mixer");
    Require(channels, "channels");
    Require(_audioLibrary, "_audioLibrary");
    Require(_musicJukes, "_musicJukes");
    Require(_sfxJuke, "_sfxJuke");
    Require(_sfxPitchedJukes, "_sfxPitchedJukes");
}

}  // namespace Quillomar
