#pragma once
// The suction tool. Not a stage tool: it is on from the scene start, waits off screen at the
// right, slides in whenever the mouth's water goes above 0.7 and drains it while it touches the
// mouth; released at a level of 0.4 or less it slides away again. The ending waits while isIn, so
// the way out must be plain to a child: on arrival it wiggles and says "drain the water", and
// while it is in, a mark beside the mouth pulses to show the water is too high.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "engine/util/Math.h"
#include "framework/foundation/Singleton.h"
#include "game/session/Dentist.h"

namespace game {

class Aspirador : public Quillomar::Singleton<Aspirador>,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    // Units to the right of the rest position: out of the widest view the treatment frames.
    static constexpr float kOffScreen = 10;
    static constexpr float kSlideDuration = 0.3f;
    static constexpr float kComeInLevel = 0.7f;  // slides in above this level
    static constexpr float kLeaveLevel = 0.4f;   // leaves when released at or below it
    static constexpr float kDrainPerStep = 0.005f;
    static constexpr const char* kPrompt = "stage/drain";
    static constexpr float kWiggleDuration = 0.6f;
    static constexpr float kWiggleDegrees = 14;
    static constexpr float kMarkerPulse = 1.25f;  // the mark's largest scale, from 1
    static constexpr float kMarkerBeat = 0.45f;   // seconds from small to large

    // Scene data.
    std::shared_ptr<engine::AudioClip> _clipInteraccion;
    engine::Ref<engine::GameObject> _InteractionArea;
    engine::Ref<engine::ParticleEmitter> _InteractionParticles;
    engine::Ref<engine::GameObject> _TooHighMarker;  // shown, pulsing, while the tool is in
    void Validate() const override;

    // On screen or sliding in.
    bool isIn = false;

    engine::Vector2 startPosition() const { return _startPosition; }

    // On every Boca::OnWaterFilled: slides in when the level is above kComeInLevel.
    void WaterFilled();
    // Subscribed to the stage changes; the suction ignores them.
    void GameStateChange(Dentist::GameState gameState) {}

    // A shake in place and the voice prompt: what to do with this tool.
    void Call();
    // The shake alone.
    void Wiggle();
    // Calls so far.
    int calls() const { return calls_; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlaceOffScreen();
    void SlideIn();
    void SlideOut();
    void Follow(engine::Vector3 target);
    void OnTipStay(engine::Collider2D* other);
    void ShowMarker(bool shown);

    engine::Vector2 _startPosition;
    engine::Tween dragTween;
    engine::Tween wiggleTween;
    engine::Tween markerTween;
    // Real time (Time::realtimeAsDouble) after which the clip may play again.
    double _ClipEndPlay = 0;
    int calls_ = 0;
};

}  // namespace game
