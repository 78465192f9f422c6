#include "AudioClip.h"

#include "Audio.h"
#include "AudioDecoder.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    auto& cache = Audio::Instance().clips_;
    // Failures are cached too, so a missing sound warns once rather than on every play.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto path = Resources::Resolve(name, {".ogg", ".wav"})) {
        if (auto audio = AudioDecoder::Decode(*path))
            clip = std::make_shared<AudioClip>(std::string(name), std::move(audio->samples),
                                               audio->channels, audio->frequency);
    }
    cache.emplace(std::string(name), clip);
    return clip;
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
