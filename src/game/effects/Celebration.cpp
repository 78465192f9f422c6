/*
 * Sets the current patient's picture when the scene starts and, once StartCelebration is called,
 * shows the celebration object, plays its clip and runs a routine that keeps spawning balloons.
 */
#include "Celebration.h"

#include "engine/camera/Camera.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "framework/audio/AudioManager.h"
#include "game/menu/DataAcces.h"

namespace game {

void Celebration::Start() {
    int id = DataAcces::GetCurrentCharacter();
    if (id < 0 || id >= int(CharactersImages.size()))
        engine::Log::Warning("Celebration: no image for patient {0}", id);
    else if (_CharacterImage)
        _CharacterImage->SetSprite(CharactersImages[id]);
}

void Celebration::StartCelebration() {
    if (_CelebrationObject) _CelebrationObject->SetActive(true);
    if (auto* audio = Quillomar::AudioManager::Instance())
        audio->PlaySound(_CelebrationClip, {.pitch = 1, .volume = 1});
    if (_Globo) StartRoutine(Balloons());
}

engine::Routine Celebration::Balloons() {
    while (true) {
        float x = engine::Random::Value();
        if (engine::Camera* camera = engine::Camera::main()) {
            // Viewport coordinates run from 0 to 1, so x is anywhere across the screen and -0.2 is
            // a fifth of its height below the bottom edge, where the new balloon is out of sight.
            engine::Vector3 at = camera->ViewportToWorldPoint({x, -0.2f, 0});
            engine::GameObject* globo = engine::Instantiate(_Globo);
            globo->transform()->SetPosition({at.x, at.y, 0});
            globo->transform()->SetRotation(0);
        }
        // The wait stays outside the camera check: without a camera the loop would otherwise spin
        // without ever yielding.
        co_await engine::Seconds(engine::Random::Range(kMinBalloonGap, kMaxBalloonGap));
    }
}

void Celebration::Validate() const {
    Require(_CharacterImage, "_CharacterImage");
    Require(_CelebrationClip, "_CelebrationClip");
    Require(_Globo, "_Globo");
    Require(_CelebrationObject, "_CelebrationObject");
    Require(CharactersImages, "CharactersImages");
}

}  // namespace game
