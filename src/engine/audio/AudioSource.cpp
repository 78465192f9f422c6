/*
 * Passes a component's requests on to the shared Audio object, which starts and stops the sounds.
 * Play keeps the handle it gets in main_, and time() reads that one alone; one-shots keep none, so
 * Stop and isPlaying ask by source instead. Enabling may start the clip and disabling stops the
 * source.
 */
#include "AudioSource.h"

#include <algorithm>

#include "AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/util/Log.h"

namespace engine {

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& clip, const char* operation) {
    if (!isActiveAndEnabled()) return false;
    if (clip) return true;
    // The flag keeps a source that is played again and again without a clip from filling the log.
    if (!warnedNoClip_)
        Log::Warning("[AudioSource] {0}: {1} without a clip plays nothing", gameObject()->name(),
                     operation);
    warnedNoClip_ = true;
    return false;
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "Play")) return;
    Audio& audio = Audio::Get();
    // A second Play replaces the first through its handle, without asking for the one-shots to
    // stop.
    audio.Stop(main_);
    main_ = audio.Start(this, clip_, 1, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (CanPlay(clip, "PlayOneShot")) Audio::Get().Start(this, clip, volumeScale, true);
}

void AudioSource::Stop() {
    Audio::Get().StopSource(this);
    main_ = {};
}

bool AudioSource::isPlaying() const {
    return Audio::Get().SourcePlaying(this);
}

float AudioSource::time() const {
    return Audio::Get().Seconds(main_);
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position,
                                  float volume) {
    if (!clip) {
        Log::Warning("[AudioSource] PlayClipAtPoint without a clip plays nothing");
        return;
    }
    // With no source given, the sound is not tied to any component that could stop it.
    Audio::Get().Start(nullptr, clip, Clamp01(volume), true);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
