#pragma once
// The audio system. Sources start voices on our own mixer; the mixer runs on the output
// device's audio thread when there is one. Headless, or with no device, the main thread mixes
// into a buffer nobody hears, advanced at the end of every frame by the frame's real time, so
// runs are deterministic and tests can see what played.
//
// Main-thread side: every voice's clip stays owned here while the mixer plays it, and the
// voices' gains (source volume and mute, volume scale, mixer groups, listener) and rates are
// worked out here and handed over under the device lock, briefly, once a frame.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AudioDevice.h"
#include "VoiceMixer.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;
class AudioStream;

struct VoiceId {
    int slot = -1;
    uint32_t generation = 0;
};

// A voice that started, as tests and the debug tools see it.
struct PlayRecord {
    std::string source;  // name of the source's object; empty for PlayClipAtPoint
    std::string clip;
    float volume = 1;  // source volume x volume scale, before mute, groups and listener
    float pitch = 1;
    std::string group;  // output mixer group; empty when none
    bool oneShot = false;
};

// The level one output group played at, before the limiter, for the mix report.
struct GroupLevel {
    std::string group;  // empty for voices with no group
    LevelMeter meter;
};

class Audio {
public:
    static constexpr size_t kMaxRecords = 1024;

    // The global pause: while paused no voice advances, except those of sources that ignore
    // the pause. Cleared by an engine reset.
    static void SetPaused(bool paused);
    static bool paused();

    // Frames per second of the output.
    static int outputFrequency();
    // Whether a real device plays the mix (false headless or when there is none).
    static bool deviceOpen();
    static int activeVoiceCount();

    // Voices started since the last reset, oldest first (the last kMaxRecords).
    static const std::deque<PlayRecord>& played();
    static void ClearPlayed();
    // Level of the last mixed block: the last frame's, or the last Mix call's.
    static AudioLevel lastLevel();
    // Without a device, mixes `frames` more frames at once, apart from the frame clock.
    static AudioLevel Mix(int frames);

    // Levels since the last reset or ClearMeters: each output group that played, the output
    // after the limiter, and the samples beyond full scale that the limiter caught.
    static std::vector<GroupLevel> groupLevels();
    static LevelMeter outputLevel();
    static int64_t oversBeforeLimiter();
    static void ClearMeters();

private:
    friend class AudioSource;
    friend class AudioListener;
    friend class Engine;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        std::shared_ptr<AudioStream> stream;  // a streamed clip's, for this voice alone
        Ref<AudioSource> source;
        bool sourced = false;  // started by a source, so it ends with it
        bool oneShot = false;
        float volumeScale = 1;
        uint32_t generation = 0;
        void Free() {
            clip.reset();
            stream.reset();
        }
    };

    Audio();
    static Audio& Get();

    VoiceId Start(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volumeScale,
                  bool oneShot);
    void Stop(VoiceId id);
    void StopSource(const AudioSource* source);
    bool Playing(VoiceId id) const;
    bool SourcePlaying(const AudioSource* source) const;
    float Seconds(VoiceId id) const;

    void Record(const Voice& voice);
    VoiceParams ParamsFor(const Voice& voice);
    // The bus of an output group, given the first time it is seen; bus 0 for none or too many.
    int BusOf(const std::string& group);
    const Voice* Find(VoiceId id) const;
    // Picks the output the first time it is needed: the device unless headless.
    void ChooseOutput();
    // Frees the voices that ended and hands the live ones their current gains and rates.
    void Refresh();
    AudioLevel MixFrames(int64_t frames);
    // Without a device: until every voice has the samples of the next `frames` output frames.
    void AwaitSamples(int frames);
    // The engine calls these at the end of every frame and on its reset.
    void EndFrame();
    void Reset();

    VoiceMixer mixer_;
    AudioDevice device_;
    std::array<Voice, VoiceMixer::kMaxVoices> voices_;
    std::deque<PlayRecord> played_;
    std::array<std::string, VoiceMixer::kMaxBuses> busGroups_;
    std::vector<float> scratch_;
    bool outputChosen_ = false;
    bool paused_ = false;
    int listenersEnabled_ = 0;
    int listenersAwake_ = 0;
    bool warnedNoListener_ = false;
    bool warnedFull_ = false;
    double clockStart_ = 0;
    int64_t clockFrames_ = 0;
    AudioLevel lastLevel_;
};

}  // namespace engine
