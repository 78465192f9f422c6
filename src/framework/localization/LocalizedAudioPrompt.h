#pragma once
// Plays one voice prompt of LocalizedAudios a moment after its object starts: a scene's
// greeting, on every visit or only on the first of a launch.
#include <string>

#include "engine/core/Component.h"

namespace Quillomar {

class LocalizedAudioPrompt : public engine::Component {
public:
    // Scene data.
    std::string key;
    float delay = 0.5f;  // seconds of game time
    bool oncePerLaunch = false;

protected:
    void Start() override;
};

}  // namespace Quillomar
