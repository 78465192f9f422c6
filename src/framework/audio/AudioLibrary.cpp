/*
 * Builds an index over the scene's sounds on waking and answers lookups by name through it;
 * pitches are drawn anew at each call.
 */
#include "AudioLibrary.h"

#include "engine/util/Random.h"

namespace Quillomar {

float AudioOptions::randomPitch() const {
    return engine::Random::Range(_pitchRange.x, _pitchRange.y);
}

void AudioLibrary::Awake() {
    _audioAssetDictionary.Build(_audioAssets, "Audio asset");
}

const AudioAsset* AudioLibrary::Get(const std::string& id) const {
    return _audioAssetDictionary.Get(_audioAssets, id);
}

}  // namespace Quillomar
