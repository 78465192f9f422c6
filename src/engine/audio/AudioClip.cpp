#include "AudioClip.h"

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "AudioDecoder.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"
#include "engine/util/WorkQueue.h"

namespace engine {

// Decodes the clips queued on a worker thread, oldest first unless one is wanted sooner, and
// lets whoever waits for samples know as each block is done. It stops with the program,
// leaving a clip it had begun where it was.
class AudioClip::Decoder {
public:
    static Decoder& Get() {
        static Decoder decoder;
        return decoder;
    }

    void Queue(const std::shared_ptr<const AudioClip>& clip, bool soon) {
        std::weak_ptr<const AudioClip> weak = clip;
        work_.Post(
            [this, weak] {
                if (auto c = weak.lock()) c->Decode(work_.stopping());
            },
            soon);
    }
    void Wait(const AudioClip& clip, int64_t frames) {
        std::unique_lock lock(mutex_);
        progress_.wait(lock, [&] { return clip.ready_.load(std::memory_order_acquire) >= frames; });
    }
    void Progressed() {
        { std::lock_guard lock(mutex_); }  // a waiter is either before its check or waiting
        progress_.notify_all();
    }
    const std::atomic<bool>& stop() const { return work_.stopping(); }

private:
    std::mutex mutex_;
    std::condition_variable progress_;
    WorkQueue work_;  // last: its thread goes before what it uses
};

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      frequency_(frequency),
      frames_(int64_t(samples_.size()) / channels),
      ready_(frames_) {}

AudioClip::AudioClip(std::string name, std::string encoded, int channels, int frequency,
                     int64_t frames)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(frames),
      streamed_(double(frames) > kStreamSeconds * frequency),
      encoded_(std::move(encoded)) {
    // Not filled in: pages are only touched as the decoder writes them.
    if (!streamed_) decoded_.reset(new float[size_t(frames) * size_t(channels)]);
}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    return ResourceCache::Get<AudioClip>(name, [&]() -> std::shared_ptr<AudioClip> {
        auto asset = Resources::Load(name, {".ogg", ".wav"});
        if (!asset) return nullptr;
        if (auto format = AudioDecoder::ReadVorbisFormat(asset->bytes)) {
            std::shared_ptr<AudioClip> clip(new AudioClip(std::string(name),
                                                          std::move(asset->bytes), format->channels,
                                                          format->frequency, format->frames));
            if (!clip->streamed()) Decoder::Get().Queue(clip, false);
            return clip;
        }
        // WAV samples are only converted, at once (and a broken file says why here).
        auto audio = AudioDecoder::Decode(asset->path.string(), asset->bytes);
        if (!audio) return nullptr;
        return std::make_shared<AudioClip>(std::string(name), std::move(audio->samples),
                                           audio->channels, audio->frequency);
    });
}

PcmView AudioClip::pcm() const {
    if (streamed_) return {};
    if (decoded_ && !Decode(Decoder::Get().stop())) AwaitFrames(frames_);
    return {decoded_ ? decoded_.get() : samples_.data(), frames_, channels_};
}

PcmView AudioClip::stream() const {
    if (!decoded_) return {samples_.data(), frames_, channels_};
    return {decoded_.get(), frames_, channels_, &ready_};
}

void AudioClip::AwaitFrames(int64_t frames) const {
    if (streamed_) return;
    frames = std::min(frames, frames_);
    if (ready_.load(std::memory_order_acquire) >= frames) return;
    Decoder& decoder = Decoder::Get();
    if (!claimed_.load()) decoder.Queue(shared_from_this(), true);
    decoder.Wait(*this, frames);
}

bool AudioClip::Decode(const std::atomic<bool>& stop) const {
    if (claimed_.exchange(true)) return false;
    Decoder& decoder = Decoder::Get();
    auto progress = [&](int64_t done) {
        ready_.store(done, std::memory_order_release);
        decoder.Progressed();
    };
    AudioDecoder::Format format{channels_, frequency_, frames_};
    bool whole =
        AudioDecoder::DecodeVorbis(name_, encoded_, format, decoded_.get(), progress, stop);
    int64_t done = ready_.load(std::memory_order_relaxed);
    if (!whole || done < frames_) {
        // Silence for what could not be decoded, so a voice never waits for it.
        std::memset(decoded_.get() + done * channels_, 0,
                    size_t(frames_ - done) * size_t(channels_) * sizeof(float));
        progress(frames_);
    }
    return true;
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
