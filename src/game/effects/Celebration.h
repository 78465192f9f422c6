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

namespace game {

class Celebration : public engine::Component {
public:
    static constexpr float kMinBalloonGap = 0.1f;  // seconds between two balloons
    static constexpr float kMaxBalloonGap = 0.5f;

    // The first live celebration; null when there is none.
    static Celebration* Instance() { return instance_.get(); }

    // Scene data.
    engine::Ref<engine::SpriteRenderer> _CharacterImage;
    std::shared_ptr<engine::AudioClip> _CelebrationClip;
    engine::Template _Globo;  // builds one balloon
    engine::Ref<engine::GameObject> _CelebrationObject;
    std::vector<std::shared_ptr<engine::Sprite>> CharactersImages;  // by patient id
    void Validate() const override;

    void StartCelebration();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Balloons();

    static inline engine::Ref<Celebration> instance_;
};

}  // namespace game
