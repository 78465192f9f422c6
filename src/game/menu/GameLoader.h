#pragma once
// The loader scene's start: counts the launch, forgets the patients treated last launch, waits
// for the audio service and opens the patient choice.
#include "engine/core/GameObject.h"

namespace game {

class GameLoader : public engine::Component {
protected:
    void Start() override;

private:
    engine::Routine OpenMenuWhenReady();
};

}  // namespace game
