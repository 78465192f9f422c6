#pragma once
// A sound: float samples, mono or stereo, at the rate of its file. An Ogg Vorbis asset is checked
// and its format read when it loads, and decoded on a worker thread meanwhile; the first use of
// its samples (playing it, its length) takes them when they are ready, or decodes them there
// and then when the worker has not come to it yet.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VoiceMixer.h"

namespace engine {

class AudioClip {
public:
    // The clip of an asset name under assets/ ("audio/click" finds audio/click.ogg or
    // audio/click.wav), kept in the resource cache while in use. None, with a warning, when the
    // file is missing or not a sound; a Vorbis stream damaged past its headers warns when it is
    // decoded and plays as silence.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // A clip made in code from interleaved samples; none, with a warning, when the shape is
    // wrong (1 or 2 channels, a positive rate, whole frames).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency);

    const std::string& name() const { return name_; }
    // Seconds at pitch 1.
    float length() const { return float(double(frames()) / frequency_); }
    // Frames (samples per channel), as the clip's `samples` count of the well-known engines.
    int64_t frames() const { return int64_t(samples().size()) / channels_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    PcmView pcm() const { return {samples().data(), frames(), channels_}; }

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
        : name_(std::move(name)),
          samples_(std::move(samples)),
          channels_(channels),
          frequency_(frequency) {}

private:
    enum State : int { kReady, kQueued, kDecoding };
    class Decoder;

    const std::vector<float>& samples() const {
        if (state_.load(std::memory_order_acquire) != kReady) Await();
        return samples_;
    }
    // Decodes the file here unless the worker has begun it, then waits for the samples.
    void Await() const;
    // Runs the decoding once, from whichever thread claims it first.
    void DecodeNow() const;

    std::string name_;
    mutable std::vector<float> samples_;
    int channels_;
    int frequency_;
    mutable std::atomic<int> state_{kReady};
    mutable std::string encoded_;  // the file, until decoded
};

}  // namespace engine
