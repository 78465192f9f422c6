#include "AudioStream.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <vector>

#include "AudioClip.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
int64_t RingFrames(int64_t frames) {
    int64_t ring = 4096;
    while (ring < frames) ring *= 2;
    return ring;
}
// How much one decode call hands over at most.
constexpr long kBlockFrames = 4096;
}  // namespace

// One thread that tops up every stream it was given and still in use, every few milliseconds:
// far more often than a ring runs dry, and apart from the main thread, whose slow frames must
// not be heard. It stops with the program.
class AudioStream::Feeder {
public:
    static Feeder& Get() {
        static Feeder feeder;
        return feeder;
    }
    void Add(const std::shared_ptr<AudioStream>& stream) {
        std::lock_guard lock(mutex_);
        streams_.push_back(stream);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_one();
    }
    ~Feeder() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    static constexpr std::chrono::milliseconds kTick{20};

    void Run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            std::vector<std::shared_ptr<AudioStream>> live;
            std::erase_if(streams_, [&](const std::weak_ptr<AudioStream>& weak) {
                if (auto stream = weak.lock()) live.push_back(std::move(stream));
                return weak.expired();
            });
            lock.unlock();
            for (auto& stream : live) stream->Fill();
            live.clear();  // a stream whose voice ended goes here, not under the lock
            lock.lock();
            if (streams_.empty())
                wake_.wait(lock, [&] { return stop_ || !streams_.empty(); });
            else
                wake_.wait_for(lock, kTick);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::weak_ptr<AudioStream>> streams_;
    bool stop_ = false;
    std::thread thread_;
};

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, int64_t frames)
    : clip_(std::move(clip)),
      channels_(clip_->channels()),
      clipFrames_(clip_->frames()),
      mask_(RingFrames(frames) - 1),
      ring_(new float[size_t(capacity()) * size_t(channels_)]),
      lapFrames_(clipFrames_) {}

AudioStream::~AudioStream() = default;

PcmView AudioStream::view() {
    return {nullptr, clipFrames_, channels_, nullptr, this};
}

void AudioStream::Feed(const std::shared_ptr<AudioStream>& stream) {
    Feeder::Get().Add(stream);
}

void AudioStream::Fill(int64_t until) {
    std::lock_guard lock(fill_);
    int64_t at = written_.load(std::memory_order_relaxed);
    const int64_t end = std::min(until, released_.load(std::memory_order_acquire) + capacity());
    while (at < end) {
        if (lapFrames_ == clipFrames_) {
            // A fresh reader for each lap decodes exactly what the first one did.
            reader_ = std::make_unique<AudioDecoder::VorbisReader>(clip_->encoded_);
            lapFrames_ = 0;
        }
        at += DecodeInto(at, std::min(end - at, clipFrames_ - lapFrames_));
        // Published block by block, so a voice starts on the first one.
        written_.store(at, std::memory_order_release);
    }
}

int64_t AudioStream::DecodeInto(int64_t at, int64_t count) {
    AudioDecoder::VorbisReader::Block block;
    if (!broken_) block = reader_->Read(long(std::min<int64_t>(count, kBlockFrames)));
    if (block.error && !broken_)
        Log::Warning("[Audio] cannot decode {0}: {1}", clip_->name(), block.error);
    broken_ = broken_ || block.error;
    if (block.frames == 0) {
        // Nothing more to decode in this lap: silence up to its end, as a whole decode gives.
        for (int64_t i = 0; i < count; ++i)
            std::fill_n(ring_.get() + ((at + i) & mask_) * channels_, channels_, 0.0f);
        lapFrames_ += count;
        return count;
    }
    for (long i = 0; i < block.frames; ++i) {
        float* frame = ring_.get() + ((at + i) & mask_) * channels_;
        for (int c = 0; c < channels_; ++c) frame[c] = block.pcm[c][i];
    }
    lapFrames_ += block.frames;
    return block.frames;
}

}  // namespace engine
