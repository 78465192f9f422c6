#pragma once
// The voice clips of the current language, reloaded on every language change, and a voice of
// its own that plays them with the music turned down.
//
// The effects go down with the music while a prompt plays (AudioManager::DuckEffects).
//
// Clips lie at "<directory>/<language name>/<path>" (an asset name, so without extension).
// A clip missing in the current language comes from `_defaultLanguage` with a warning.
//
//   LocalizedAudios::Instance()->Play("stage/candies");  // one prompt at a time
//   auto clip = LocalizedAudios::Instance()->Get("stage/candies");  // to play it elsewhere
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "SystemLanguage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

class LocalizedAudios : public Singleton<LocalizedAudios> {
public:
    // A mixer group of this name below the effects channel carries the voice, metered apart.
    static constexpr const char* kVoiceGroup = "Voice";
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Scene data. The first three serve the authoring step that fills the two lists.
    std::string _rootGameAssetsDirectoryName;
    std::string _localizedAudiosDirectoryName = "LocalizedAudios";
    std::string _allowedFileExtensions = "mp3, ogg";
    SystemLanguage _defaultLanguage = SystemLanguage::English;
    std::vector<std::string> _keysList;
    std::vector<std::string> _pathsList;  // beside its key, inside a language folder
    // Plays the prompts; one on this object, on the effects channel, unless set.
    engine::Ref<engine::AudioSource> _voiceSource;
    // How far the music channel goes down while a prompt plays.
    float _musicDuckDb = 8;

    // None, with a warning, for a key that is not listed.
    Clip Get(const std::string& key) const;
    // Plays the key's clip in place of any prompt still playing; false when there is none.
    bool Play(const std::string& key);
    // The same, only the first time the key is asked for through it in the life of this service
    // (it lives for the whole launch); false afterwards.
    bool PlayOnce(const std::string& key);
    void Stop();
    bool IsPlaying() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void LoadLocalizedAudios();
    Clip LoadAudioClip(const std::string& key) const;
    Clip LoadFrom(SystemLanguage language, const std::string& path) const;
    engine::AudioSource* VoiceSource();
    // The music channel's exposed parameter; empty without an audio manager.
    std::string MusicParameter() const;
    void DuckMusic();
    void RestoreMusic();
    // The music and the effects back up.
    void Unduck();

    std::unordered_set<std::string> playedOnce_;

    std::unordered_map<std::string, Clip> _localizedAudiosDictionary;
    bool _ducked = false;
    float _musicDbBefore = 0;
    float _musicDbDucked = 0;
};

}  // namespace Quillomar
