#pragma once
// The real-time half of the audio system: a fixed table of voices mixed into interleaved
// float stereo. It runs inside the device callback, so nothing here allocates, locks or logs;
// the caller serialises access (the device lock, or the main thread when there is no device).
#include <array>
#include <atomic>
#include <cstdint>

namespace engine {

// Peak and RMS of a mixed block, over both channels, after clipping.
struct AudioLevel {
    float peak = 0;
    float rms = 0;
};

// Interleaved float samples owned by someone who keeps them alive while a voice plays them.
// Samples still being decoded name how many frames are ready so far.
struct PcmView {
    const float* data = nullptr;
    int64_t frames = 0;
    int channels = 1;
    const std::atomic<int64_t>* ready = nullptr;  // null: all of them
};

struct VoiceParams {
    float gain = 1;
    double step = 1;  // clip frames per output frame: pitch x clip rate / output rate
    bool loop = false;
    bool ignorePause = false;
};

class VoiceMixer {
public:
    static constexpr int kMaxVoices = 64;

    void Start(int slot, PcmView pcm, const VoiceParams& params);
    void Update(int slot, const VoiceParams& params) { voices_[slot].params = params; }
    void Stop(int slot) { voices_[slot].active = false; }
    void StopAll();
    bool active(int slot) const { return voices_[slot].active; }
    // Playback position in clip frames.
    double position(int slot) const { return voices_[slot].position; }

    // A paused mixer holds every voice where it is, except those that ignore the pause.
    void SetPaused(bool paused) { paused_ = paused; }

    // Fills `out` with `frames` stereo frames (2 x frames floats) and advances the voices.
    AudioLevel Mix(float* out, int frames);
    AudioLevel lastLevel() const { return lastLevel_; }

private:
    struct Voice {
        PcmView pcm;
        VoiceParams params;
        double position = 0;
        bool active = false;
    };
    static void MixVoice(Voice& v, float* out, int frames);

    std::array<Voice, kMaxVoices> voices_{};
    bool paused_ = false;
    AudioLevel lastLevel_;
};

}  // namespace engine
