#pragma once
// Plays library sounds from animation events.
#include <string>

#include "AudioManager.h"

namespace Quillomar {

class AnimatorSound : public engine::Component {
public:
    void PlaySound(const std::string& soundName) {
        if (auto* manager = AudioManager::Instance()) manager->PlaySound(soundName, {.volume = 1});
    }
};

}  // namespace Quillomar
