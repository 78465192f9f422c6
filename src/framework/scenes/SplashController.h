#pragma once
// The first scene: shows the studio's logo for a while, then hands over to the next scene of
// the build order. It runs before any service exists, so it reads the sound switches itself.
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillomar::SplashOrbeno {

class SplashController : public engine::Component {
public:
    // Scene data.
    bool goToNextScene = true;
    int sceneIdxToGo = 1;
    engine::Ref<engine::AudioListener> audioListener;
    float secondsDelayToChangeScene = 2.5f;
    void Validate() const override;

protected:
    void Awake() override;

private:
    engine::Routine ChangeSceneAfterDelay();
};

}  // namespace Quillomar::SplashOrbeno
