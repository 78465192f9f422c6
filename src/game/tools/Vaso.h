#pragma once
// The cup that candies and pulled teeth are dropped into. It waits off screen at the left,
// slides in while something is carried to it and slides out again, carrying what fell in.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/util/Math.h"
#include "framework/foundation/Singleton.h"

namespace game {

class Vaso : public Quillomar::Singleton<Vaso, Quillomar::SingletonPolicy::FirstWins> {
public:
    // Units to the left of the on-screen position: out of the widest view the treatment frames.
    static constexpr float kOffScreen = 10;
    static constexpr float kSlideDuration = 0.3f;

    // Scene data.
    std::shared_ptr<engine::AudioClip> _DropObjectClip;
    engine::Ref<engine::GameObject> _ObjectsHolder;
    engine::Ref<engine::ParticleEmitter> _ObjectInParticleSystem;
    void Validate() const override;

    // On screen or sliding in.
    bool isIn = false;

    engine::Vector2 startPosition() const { return _startPosition; }

    // Slides the cup in.
    void ShowGlass();
    // `objectIn` (when it is still alive) goes into the holder; splash and sound; the cup slides
    // out after `fadeOutDelay` seconds.
    void ObjectIn(const engine::Ref<engine::GameObject>& objectIn, float fadeOutDelay);
    // The holder's world position (the cup's own without a holder).
    engine::Vector2 GetObjectHolderPosition() const;

protected:
    void Start() override;

private:
    engine::Routine PlaceOffScreen();
    void SideAnimationIn();
    void SideAnimationOut(float delay);

    engine::Vector2 _startPosition;
};

}  // namespace game
