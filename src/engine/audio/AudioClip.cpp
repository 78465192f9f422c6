#include "AudioClip.h"

#include "AudioDecoder.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    return ResourceCache::Get<AudioClip>(name, [&]() -> std::shared_ptr<AudioClip> {
        auto asset = Resources::Load(name, {".ogg", ".wav"});
        auto audio =
            asset ? AudioDecoder::Decode(asset->path.string(), asset->bytes) : std::nullopt;
        if (!audio) return nullptr;
        return std::make_shared<AudioClip>(std::string(name), std::move(audio->samples),
                                           audio->channels, audio->frequency);
    });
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
