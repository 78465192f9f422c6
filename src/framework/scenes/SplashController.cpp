/*
 * Starts a timed routine on waking; when the delay is over it loads either the scene after the
 * active one or a fixed build index.
 */
#include "SplashController.h"

#include "engine/core/SceneManager.h"
#include "framework/audio/AudioManager.h"

namespace Quillomar::SplashOrbeno {

void SplashController::Awake() {
    bool audible = AudioManager::IsAudioEnabled() && AudioManager::IsSfxEnabled();
    // Both switches must be on for the listener to work, so turning off either one silences the
    // splash.
    if (audioListener) audioListener->SetEnabled(audible);
    StartRoutine(ChangeSceneAfterDelay());
}

engine::Routine SplashController::ChangeSceneAfterDelay() {
    co_await engine::Seconds(secondsDelayToChangeScene);
    if (goToNextScene)
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->buildIndex() + 1);
    else
        engine::SceneManager::LoadScene(sceneIdxToGo);
}

void SplashController::Validate() const {
    Require(audioListener, "audioListener");
}

}  // namespace Quillomar::SplashOrbeno
