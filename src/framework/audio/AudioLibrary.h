#pragma once
// Sounds by name: the assets the audio manager plays.
#include <memory>
#include <string>
#include <vector>

#include "LibraryIndex.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/util/Math.h"

namespace Quillomar {

struct AudioOptions {
    float _volume = 1;
    engine::Vector2 _pitchRange{1, 1};

    float volume() const { return _volume; }
    engine::Vector2 pitchRange() const { return _pitchRange; }
    // Uniform in the range, both ends included.
    float randomPitch() const;
};

struct AudioAsset {
    std::string _name;
    std::shared_ptr<engine::AudioClip> _clip;
    AudioOptions _options;

    const std::string& name() const { return _name; }
    const std::shared_ptr<engine::AudioClip>& clip() const { return _clip; }
    const AudioOptions& options() const { return _options; }
};

class AudioLibrary : public engine::Component {
public:
    // Scene data.
    std::vector<AudioAsset> _audioAssets;

    // None, with a warning, for an unknown name; an asset without clip warns too.
    const AudioAsset* Get(const std::string& id) const;

protected:
    void Awake() override;

private:
    LibraryIndex<AudioAsset> _audioAssetDictionary;
};

}  // namespace Quillomar
