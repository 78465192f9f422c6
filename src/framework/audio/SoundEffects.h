/*
 * Keeps a list of named clips with their options and finds entries by name. Awake builds the index
 * from the list, so Get finds nothing before Awake has run.
 */
#pragma once
// A second sound library of the same shape as AudioLibrary.
#include <memory>
#include <string>
#include <vector>

#include "LibraryIndex.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/util/Math.h"

namespace Quillomar {

struct SoundOptions {
    float _volume = 1;
    engine::Vector2 _pitchRange{1, 1};
};

struct SoundEffect {
    std::string _name;
    std::shared_ptr<engine::AudioClip> _clip;
    SoundOptions _soundOptions;
};

class SoundEffects : public engine::Component {
public:
    // Scene data.
    std::vector<SoundEffect> _soundEffects;
    const SoundEffect* Get(const std::string& id) const {
        return _soundEffectDictionary.Get(_soundEffects, id);
    }

protected:
    void Awake() override { _soundEffectDictionary.Build(_soundEffects, "Sound effect"); }

private:
    // Stores positions in _soundEffects; reordering that list after Awake would make names lead to
    // other entries.
    LibraryIndex<SoundEffect> _soundEffectDictionary;
};

}  // namespace Quillomar
