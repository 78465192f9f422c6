#pragma once
// The real-time half of the audio system: a fixed table of voices mixed into interleaved
// float stereo. It runs inside the device callback, so nothing here allocates, locks or logs;
// the caller serialises access (the device lock, or the main thread when there is no device).
#include <array>
#include <atomic>
#include <cstdint>

namespace engine {

class AudioStream;

// Peak and RMS of a mixed block, over both channels, after the limiter.
struct AudioLevel {
    float peak = 0;
    float rms = 0;
};

// What one bus (or the whole output) has played since its meter was cleared: the loudest
// sample, the sum of squares and the stereo frames, counted only while a voice sounds on it.
struct LevelMeter {
    float peak = 0;
    double sumSquares = 0;
    int64_t frames = 0;
    float rms() const;
    void Add(const float* samples, int frames);
};

// Interleaved float samples owned by someone who keeps them alive while a voice plays them.
// Samples still being decoded name how many frames are ready so far; a streamed clip has no
// samples of its own but a stream of them, read as it is decoded.
struct PcmView {
    const float* data = nullptr;
    int64_t frames = 0;
    int channels = 1;
    const std::atomic<int64_t>* ready = nullptr;  // null: all of them
    AudioStream* stream = nullptr;
};

struct VoiceParams {
    float gain = 1;
    double step = 1;  // clip frames per output frame: pitch x clip rate / output rate
    bool loop = false;
    bool ignorePause = false;
    int bus = 0;  // the output group it is metered in, below VoiceMixer::kMaxBuses
};

// Voices are summed bus by bus, each bus metered, and the sum goes through a peak limiter:
// the gain drops at once to keep every sample within kCeiling and recovers smoothly, so a loud
// moment (a jingle over a voice and effects) never clips.
class VoiceMixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kMaxBuses = 8;
    static constexpr float kCeiling = 0.98f;  // about -0.2 dBFS

    void Start(int slot, PcmView pcm, const VoiceParams& params);
    void Update(int slot, const VoiceParams& params) { voices_[slot].params = params; }
    void Stop(int slot) { voices_[slot].active = false; }
    bool active(int slot) const { return voices_[slot].active; }
    // Playback position in clip frames.
    double position(int slot) const { return voices_[slot].position; }
    // The frame of its stream where the clip began this time round.
    int64_t lap(int slot) const { return voices_[slot].lap; }

    // A paused mixer holds every voice where it is, except those that ignore the pause.
    void SetPaused(bool paused) { paused_ = paused; }

    // Fills `out` with `frames` stereo frames (2 x frames floats) and advances the voices.
    AudioLevel Mix(float* out, int frames);
    AudioLevel lastLevel() const { return lastLevel_; }

    // Before the limiter.
    const LevelMeter& busMeter(int bus) const { return busMeters_[bus]; }
    // The output, and the samples that went beyond full scale before the limiter caught them.
    const LevelMeter& outputMeter() const { return outputMeter_; }
    int64_t oversBeforeLimiter() const { return overs_; }
    void ClearMeters();

private:
    static constexpr int kBlock = 256;
    void MixBlock(float* out, int frames);
    void Limit(float* out, int frames);

    struct Voice {
        PcmView pcm;
        VoiceParams params;
        double position = 0;
        int64_t lap = 0;  // the stream's frame where the clip began this time round
        bool active = false;
    };
    // Whether the samples of the next `frames` output frames are there to read.
    static bool Ready(const Voice& v, int frames);
    // Moves past the clip's end: loops round or ends the voice.
    static void Wrap(Voice& v, double& pos);
    static void MixVoice(Voice& v, float* out, int frames);

    std::array<Voice, kMaxVoices> voices_{};
    bool paused_ = false;
    AudioLevel lastLevel_;
    std::array<float, 2 * kBlock> busBlock_{};
    std::array<LevelMeter, kMaxBuses> busMeters_{};
    LevelMeter outputMeter_;
    int64_t overs_ = 0;
    float limiterGain_ = 1;
};

}  // namespace engine
