#pragma once
// A decoded sound: float samples, mono or stereo, at the rate of its file.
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
    // audio/click.wav), decoded once and kept in the resource cache while in use. None, with a
    // warning, when the file is missing or broken.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // A clip made in code from interleaved samples; none, with a warning, when the shape is
    // wrong (1 or 2 channels, a positive rate, whole frames).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency);

    const std::string& name() const { return name_; }
    // Seconds at pitch 1.
    float length() const { return float(double(frames()) / frequency_); }
    // Frames (samples per channel), as the clip's `samples` count of the well-known engines.
    int64_t frames() const { return int64_t(samples_.size()) / channels_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    PcmView pcm() const { return {samples_.data(), frames(), channels_}; }

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
        : name_(std::move(name)),
          samples_(std::move(samples)),
          channels_(channels),
          frequency_(frequency) {}

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int frequency_;
};

}  // namespace engine
