#pragma once
// Plays clips through the mixer. Play() plays `clip` on the source's main voice (restarting
// it); PlayOneShot() starts a voice of its own each time, so one-shots overlap. The source's
// volume, pitch, mute, loop and output group apply live to all its voices.
//
// As in the well-known engines, isPlaying() is true while any voice of the source sounds,
// one-shots included, and Stop() stops them all: game code tests "not playing, then play
// once" and stops a pool of one-shot sources with Stop(). Disabling the source, deactivating
// its object or destroying it stops its voices too; Play on a source that is not active and
// enabled plays nothing.
#include <memory>

#include "Audio.h"
#include "engine/core/Component.h"
#include "engine/util/Math.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = Clamp01(volume); }
    // Playback rate: 2 plays an octave up in half the time. Clamped to [0, 3].
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // A muted source keeps playing, unheard.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Loops the main voice; one-shots never loop.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays the clip whenever the source becomes active and enabled. Off by default.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Keeps playing through Audio::SetPaused(true) (for sounds of a pause menu).
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }
    // None sends the source straight to the output.
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        output_ = std::move(group);
    }

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip of the main voice; 0 when it is not playing.
    float time() const;

    // Fire and forget, with no source: plays the clip once at `volume` (no spatial effect:
    // the position is accepted for the callers' sake).
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position,
                                float volume = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    // A clip that is missing warns once per source and plays nothing.
    bool CanPlay(const std::shared_ptr<AudioClip>& clip, const char* operation);

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool ignoreListenerPause_ = false;
    bool warnedNoClip_ = false;
    VoiceId main_;
};

}  // namespace engine
