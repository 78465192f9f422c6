/*
 * Loads one clip per listed key for the current language and plays them one at a time as voice
 * prompts. Start fills the dictionary and subscribes to language changes, so a lookup reads only
 * what was loaded beforehand. Play lowers the music and the effects; Update raises them once the
 * voice falls silent, and Stop does so at once. The _ducked flag pairs each lowering of the music
 * with one restore.
 */
#include "LocalizedAudios.h"

#include <algorithm>

#include "Localization.h"
#include "engine/util/Log.h"
#include "framework/audio/AudioManager.h"

namespace Quillomar {

void LocalizedAudios::Awake() {
    Singleton::Awake();
    _localizedAudiosDictionary.clear();
}

void LocalizedAudios::Start() {
    LoadLocalizedAudios();
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &LocalizedAudios::LoadLocalizedAudios);
}

void LocalizedAudios::LoadLocalizedAudios() {
    // A clip that fails to load is stored as null, so no listed key keeps the previous language's
    // clip.
    for (const std::string& key : _keysList) _localizedAudiosDictionary[key] = LoadAudioClip(key);
}

LocalizedAudios::Clip LocalizedAudios::LoadFrom(SystemLanguage language,
                                                const std::string& path) const {
    return engine::AudioClip::Load(
        engine::Format("{0}/{1}/{2}", _localizedAudiosDirectoryName, LanguageName(language), path));
}

LocalizedAudios::Clip LocalizedAudios::LoadAudioClip(const std::string& key) const {
    size_t index = std::find(_keysList.begin(), _keysList.end(), key) - _keysList.begin();
    // The two lists are matched by position: with three paths, a key at index 3 is reported
    // instead of read past the end.
    if (index >= _pathsList.size()) {
        engine::Log::Error("[LocalizedAudios] no path for the key \"{0}\"", key);
        return nullptr;
    }
    const std::string& path = _pathsList[index];
    auto* localization = Localization::Instance();
    SystemLanguage language = localization ? localization->language() : _defaultLanguage;
    if (Clip clip = LoadFrom(language, path)) return clip;
    engine::Log::Warning(
        "AudioClip with key \"{0}\" and path \"{1}\" does not exist in {2}. Getting AudioClip "
        "in {3}.",
        key, path, LanguageName(language), LanguageName(_defaultLanguage));
    if (Clip clip = LoadFrom(_defaultLanguage, path)) return clip;
    engine::Log::Error("AudioClip with key \"" + key +
                       "\" was deleted. Please use 'Load Audio Paths' Editor Button.");
    return nullptr;
}

LocalizedAudios::Clip LocalizedAudios::Get(const std::string& key) const {
    auto it = _localizedAudiosDictionary.find(key);
    // The clip may still be null for a listed key; that failure was logged at load time.
    if (it != _localizedAudiosDictionary.end()) return it->second;
    engine::Log::Warning("Localized Audio with key \"" + key + "\" not found.");
    return nullptr;
}

engine::AudioSource* LocalizedAudios::VoiceSource() {
    if (!_voiceSource) _voiceSource = gameObject()->AddComponent<engine::AudioSource>();
    auto* manager = AudioManager::Instance();
    auto sfx = size_t(AudioChannelType::SFX);
    // Routed only while the source has no group, so one set in the scene stays and a manager that
    // turns up later is still used.
    if (manager && manager->channels.size() > sfx && !_voiceSource->outputAudioMixerGroup()) {
        const auto& effects = manager->channels[sfx];
        auto voice = manager->mixer ? manager->mixer->FindGroup(kVoiceGroup) : nullptr;
        // A group of that name elsewhere in the mixer is passed over in favour of the effects
        // channel itself.
        bool own = voice && effects && voice->parent() == effects.get();
        _voiceSource->SetOutputAudioMixerGroup(own ? voice : effects);
    }
    return _voiceSource.get();
}

bool LocalizedAudios::Play(const std::string& key) {
    Clip clip = Get(key);
    if (!clip) return false;
    engine::AudioSource* voice = VoiceSource();
    voice->Stop();
    voice->SetClip(clip);
    voice->Play();
    DuckMusic();
    if (auto* manager = AudioManager::Instance()) manager->DuckEffects(true);
    return true;
}

bool LocalizedAudios::PlayOnce(const std::string& key) {
    // The key is recorded before playing, so one without a clip is used up as well.
    return playedOnce_.insert(key).second && Play(key);
}

void LocalizedAudios::Stop() {
    if (_voiceSource) _voiceSource->Stop();
    Unduck();
}

void LocalizedAudios::Unduck() {
    RestoreMusic();
    if (auto* manager = AudioManager::Instance()) manager->DuckEffects(false);
}

bool LocalizedAudios::IsPlaying() const {
    return _voiceSource && _voiceSource->isPlaying();
}

void LocalizedAudios::Update() {
    if (!IsPlaying()) Unduck();
}

void LocalizedAudios::OnDisable() {
    // Without this, a prompt cut off by disabling would leave the music and effects lowered.
    Stop();
}

std::string LocalizedAudios::MusicParameter() const {
    auto* manager = AudioManager::Instance();
    auto music = size_t(AudioChannelType::music);
    if (!manager || !manager->mixer || manager->channels.size() <= music ||
        !manager->channels[music])
        return {};
    return AudioManager::VOLUME_PARAM_PREFIX + manager->channels[music]->name();
}

void LocalizedAudios::DuckMusic() {
    std::string parameter = MusicParameter();
    float db = 0;
    // A prompt replacing another must not save the lowered level: from 0 dB with a duck of 8, a
    // second pass would save -8 and go down to -16. The empty test comes before the manager is
    // used, since a non-empty name proves that manager and mixer exist.
    if (_ducked || parameter.empty() || !AudioManager::Instance()->sfxEnabled() ||
        !AudioManager::Instance()->mixer->GetFloat(parameter, db) ||
        db <= AudioManager::MIN_VOLUME_DB)
        return;
    _musicDbBefore = db;
    _musicDbDucked = db - _musicDuckDb;
    AudioManager::Instance()->mixer->SetFloat(parameter, _musicDbDucked);
    _ducked = true;
}

void LocalizedAudios::RestoreMusic() {
    if (!_ducked) return;
    // Cleared even if the level is not put back, so the next prompt reads it afresh.
    _ducked = false;
    std::string parameter = MusicParameter();
    float db = 0;
    // A music switch flipped meanwhile has set the channel itself.
    if (!parameter.empty() && AudioManager::Instance()->mixer->GetFloat(parameter, db) &&
        db == _musicDbDucked)
        AudioManager::Instance()->mixer->SetFloat(parameter, _musicDbBefore);
}

}  // namespace Quillomar
