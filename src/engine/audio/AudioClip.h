#pragma once
// A sound: float samples, mono or stereo, at the rate of its file. An Ogg Vorbis asset reads only
// its headers when it loads and is decoded on a worker thread, block by block: a voice plays it
// as far as it is decoded, and whoever needs all of its samples waits for them, or decodes them
// there and then when the worker has not come to the clip yet. A long one (music) is never
// decoded whole: each voice streams it through a small buffer of its own (`AudioStream`).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VoiceMixer.h"

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    // Vorbis clips longer than this stream; two music tracks decoded whole took 22 MB.
    static constexpr double kStreamSeconds = 8;

    // The clip of an asset name under assets/ ("audio/click" finds audio/click.ogg or
    // audio/click.wav), kept in the resource cache while in use. None, with a warning, when the
    // file is missing or not a sound; a Vorbis stream damaged past its headers warns when it is
    // decoded and plays silence from there.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // A clip made in code from interleaved samples; none, with a warning, when the shape is
    // wrong (1 or 2 channels, a positive rate, whole frames).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency);

    const std::string& name() const { return name_; }
    // Seconds at pitch 1.
    float length() const { return float(double(frames_) / frequency_); }
    // Frames (samples per channel), as the clip's `samples` count of the well-known engines.
    int64_t frames() const { return frames_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Played through an AudioStream per voice, with no samples of its own.
    bool streamed() const { return streamed_; }
    // Every sample, once decoded; none for a streamed clip.
    PcmView pcm() const;
    // What a voice of a clip that does not stream plays: the samples decoded so far.
    PcmView stream() const;
    // Until the first `frames` frames (or all) are decoded; at once for a streamed clip.
    void AwaitFrames(int64_t frames) const;

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    ~AudioClip();

private:
    friend class AudioStream;
    class Decoder;
    AudioClip(std::string name, std::string encoded, int channels, int frequency, int64_t frames);
    // Decodes the file unless someone already began; false when it was not this caller.
    bool Decode(const std::atomic<bool>& stop) const;

    std::string name_;
    std::vector<float> samples_;  // made in code or from a WAV file
    int channels_;
    int frequency_;
    int64_t frames_;
    bool streamed_ = false;
    // A Vorbis file and its samples, filled by whoever decodes it.
    std::string encoded_;
    std::unique_ptr<float[]> decoded_;
    mutable std::atomic<int64_t> ready_{0};  // frames decoded
    mutable std::atomic<bool> claimed_{false};
};

}  // namespace engine
