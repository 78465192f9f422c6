#pragma once
// Plays a library sound, or a clip, on every click of the button on the same object.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class OnClickSound : public engine::Component {
public:
    // Scene data.
    std::string audioName;

protected:
    void Awake() override;

private:
    void Play();
};

class OnClickAudioClip : public engine::Component {
public:
    // Scene data.
    std::shared_ptr<engine::AudioClip> clip;

protected:
    void Awake() override;

private:
    void Play();
};

}  // namespace Quillomar
