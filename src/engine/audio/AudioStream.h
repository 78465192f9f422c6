#pragma once
// A long clip as one voice plays it: decoded a little ahead into a small ring of frames instead
// of whole, and from its start again after its last frame, so a loop runs on without a seam.
//
// One producer at a time fills the ring (`Fill`, safe from any thread); one consumer, the voice
// in the mixer, reads the frames decoded so far and releases those it has passed, without a
// lock. Frames are counted from the start of the stream across laps: frame `n` of the stream is
// frame `n % frames` of the clip. With a device open, a feeder thread keeps every stream it is
// given topped up; without one, the main thread fills a stream before it mixes.
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>

#include "AudioDecoder.h"
#include "VoiceMixer.h"

namespace engine {

class AudioClip;

class AudioStream {
public:
    // About 0.7 s of a 44.1 kHz track: far more than a device callback takes at once, so the
    // feeder's tick never leaves the voice short.
    static constexpr int64_t kFrames = 1 << 15;

    // `frames` is rounded up to a power of two, at least 4096.
    explicit AudioStream(std::shared_ptr<const AudioClip> clip, int64_t frames = kFrames);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Decodes until `until` frames of the stream are decoded or the ring is full.
    void Fill(int64_t until = std::numeric_limits<int64_t>::max());
    // Hands the stream to the feeder thread, which fills it while anyone else holds it.
    static void Feed(const std::shared_ptr<AudioStream>& stream);

    // What a voice plays.
    PcmView view();
    int64_t capacity() const { return mask_ + 1; }

    // The consumer's side.
    int64_t decoded() const { return written_.load(std::memory_order_acquire); }
    const float* Frame(int64_t frame) const { return ring_.get() + (frame & mask_) * channels_; }
    // Frames before `frame` may be overwritten from now on.
    void Release(int64_t frame) { released_.store(frame, std::memory_order_release); }

private:
    class Feeder;
    // Decodes at most `count` frames of the current lap into the ring at `at`; the rest of the
    // lap is silence once the data ends or breaks.
    int64_t DecodeInto(int64_t at, int64_t count);

    std::shared_ptr<const AudioClip> clip_;
    const int channels_;
    const int64_t clipFrames_;
    const int64_t mask_;
    std::unique_ptr<float[]> ring_;
    std::atomic<int64_t> written_{0};
    std::atomic<int64_t> released_{0};
    // The producer's side, under `fill_`.
    std::mutex fill_;
    std::unique_ptr<AudioDecoder::VorbisReader> reader_;
    int64_t lapFrames_;  // frames of the current lap decoded; a new lap opens a new reader
    bool broken_ = false;
};

}  // namespace engine
