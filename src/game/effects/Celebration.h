#pragma once
// The end of a treatment: the happy patient, a jingle and an endless stream of balloons rising
// from below the screen, until the scene changes.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/foundation/Singleton.h"

namespace game {

class Celebration
    : public Quillomar::Singleton<Celebration, Quillomar::SingletonPolicy::FirstWins> {
public:
    static constexpr float kMinBalloonGap = 0.1f;  // seconds between two balloons
    static constexpr float kMaxBalloonGap = 0.5f;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> _CharacterImage;
    std::shared_ptr<engine::AudioClip> _CelebrationClip;
    engine::Template _Globo;  // builds one balloon
    engine::Ref<engine::GameObject> _CelebrationObject;
    std::vector<std::shared_ptr<engine::Sprite>> CharactersImages;  // by patient id
    void Validate() const override;

    void StartCelebration();

protected:
    void Start() override;

private:
    engine::Routine Balloons();
};

}  // namespace game
