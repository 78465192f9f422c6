#include "AudioClip.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "AudioDecoder.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"

namespace engine {

// One worker thread decoding the clips queued, oldest first. It stops with the program.
class AudioClip::Decoder {
public:
    static Decoder& Get() {
        static Decoder decoder;
        return decoder;
    }
    ~Decoder() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    void Queue(const std::shared_ptr<AudioClip>& clip) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(clip);
            if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
        }
        wake_.notify_all();
    }
    // Waits until `clip` has its samples.
    void Wait(const AudioClip& clip) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return clip.state_.load(std::memory_order_acquire) == kReady; });
    }
    void Done() {
        { std::lock_guard lock(mutex_); }  // a waiter is either before its check or waiting
        done_.notify_all();
    }

private:
    void Work() {
        for (;;) {
            std::weak_ptr<AudioClip> next;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (stop_) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            if (auto clip = next.lock()) clip->DecodeNow();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::weak_ptr<AudioClip>> queue_;
    std::thread worker_;
    bool stop_ = false;
};

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    return ResourceCache::Get<AudioClip>(name, [&]() -> std::shared_ptr<AudioClip> {
        auto asset = Resources::Load(name, {".ogg", ".wav"});
        if (!asset) return nullptr;
        const std::string file = asset->path.string();
        // WAV samples are only converted, at once; Vorbis is checked now and decoded later.
        auto format = AudioDecoder::IsVorbis(asset->bytes)
                          ? AudioDecoder::ReadVorbisFormat(file, asset->bytes)
                          : AudioDecoder::Decode(file, asset->bytes);
        if (!format) return nullptr;
        auto clip = std::make_shared<AudioClip>(std::string(name), std::move(format->samples),
                                                format->channels, format->frequency);
        if (AudioDecoder::IsVorbis(asset->bytes)) {
            clip->encoded_ = std::move(asset->bytes);
            clip->state_ = kQueued;
            Decoder::Get().Queue(clip);
        }
        return clip;
    });
}

void AudioClip::Await() const {
    DecodeNow();
    Decoder::Get().Wait(*this);
}

void AudioClip::DecodeNow() const {
    int queued = kQueued;
    if (!state_.compare_exchange_strong(queued, kDecoding, std::memory_order_acq_rel)) return;
    auto audio = AudioDecoder::Decode(name_, encoded_);
    if (audio && audio->channels == channels_ && audio->frequency == frequency_)
        samples_ = std::move(audio->samples);
    else if (audio)
        Log::Warning("[Audio] \"{0}\" changes its format while it plays: silent", name_);
    encoded_ = {};
    state_.store(kReady, std::memory_order_release);
    Decoder::Get().Done();
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency) {
    if (channels < 1 || channels > 2 || frequency <= 0 || samples.size() % channels != 0) {
        Log::Warning("[Audio] clip \"{0}\" not made: {1} samples, {2} channels at {3} Hz", name,
                     samples.size(), channels, frequency);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

}  // namespace engine
