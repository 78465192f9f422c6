#pragma once
// What every stage tool shares: it listens to the stage changes, rises from below when its stage
// begins, follows the finger with short tweens while dragged, raises the grabbed and released
// events (ToothTool's, then its own named ones) so the teeth it targets pulse, and sinks away and
// switches itself off as soon as any other stage is announced. The tools derive from it and add
// their stage's own logic.
//
// Contacts come from the tool's tip (ToolContact): OnTipEnter once when a contact begins,
// OnTipStay in every physics step of the contact, the first included.
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/util/Math.h"
#include "game/mouth/Diente.h"
#include "game/mouth/ToothTool.h"
#include "game/session/Dentist.h"

namespace game {

class StageTool : public engine::Component,
                  public ToothTool,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    static constexpr float kEntryDrop = 5;          // units below its place the tool rises from
    static constexpr float kEntryDuration = 0.3f;   // entry and exit
    static constexpr float kFollowDuration = 0.1f;  // each tween towards the finger
    static constexpr float kReturnDuration = 0.2f;  // back to the rest position
    static constexpr float kBounceScale = 1.2f;     // a bounce's largest size, of the rest
    static constexpr float kBounceBeat = 0.15f;     // from rest to largest

    // Off while the tool cannot be used (only tools built with usesInteractable change it).
    bool interactable = true;

    Dentist::GameState stage() const { return stage_; }
    // Rest position: the world position at the end of the entry (where the scene placed the
    // tool, until then).
    engine::Vector2 startPosition() const { return _startPosition; }

    // Some tooth or candy of the mouth is still needed by this tool.
    bool HasWork() const;
    // The stage ends at the first release once the tool has no work left, not as the work ends.
    virtual bool EndsAtRelease() const { return false; }

    // The tool's working tip, whose contacts reach OnTipEnter and OnTipStay.
    virtual engine::GameObject* Tip() const = 0;

    // For the idle hint: where the tip should go next (the first tooth the tool Targets, unless a
    // tool knows better); none when the tool has nothing left to do.
    virtual std::optional<engine::Vector3> HintTarget() const;
    // The voice prompt that says what to do with the tool now: its stage's, unless it has its own.
    virtual const char* HintPrompt() const;

    // "Here I am": the tool grows and shrinks back `times` times where it is, from its own size
    // whatever a bounce under way had made of it.
    void Bounce(int times);

    // Subscribed to Dentist::OnGameStateChange while the tool is enabled.
    void GameStateChange(Dentist::GameState gameState);
    virtual void IntroAnimation();
    virtual void ExitAnimation();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Through the audio manager at pitch 1 and volume 1; nothing without a manager.
    static void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);

protected:
    // usesInteractable: the entry sets `interactable`, the exit clears it, and drag begin and
    // drag movement are ignored while it is off. The named events are the tool's own forwards of
    // ToothTool's (null for none).
    StageTool(Dentist::GameState stage, engine::Event<>* grapped, engine::Event<>* dropped,
              bool usesInteractable = false);

    virtual void OnTipEnter(engine::Collider2D* other) {}
    virtual void OnTipStay(engine::Collider2D* other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // dragTween = a tween of the world position to `target` (z 0) over kFollowDuration.
    void Follow(engine::Vector3 target);
    // dragTween = a tween back to (_startPosition, 0) over kReturnDuration.
    void ReturnToStart();
    // ToothTool's event, then the tool's named one.
    void RaiseGrapped();
    void RaiseDropped();
    // Reports the tool's stage as finished to the Dentist.
    void StageOver() const;
    // The tool's own share of a stage is done: it leaves and reports; when the stage goes on
    // with another tool, that tool's prompt plays.
    void LeaveStage();

    engine::Vector2 _startPosition;
    engine::Tween dragTween;

private:
    engine::Vector3 restScale_{1, 1, 1};
    engine::Tween bounce_;
    engine::Event<>* const grapped_;
    engine::Event<>* const dropped_;
    const Dentist::GameState stage_;
    const bool usesInteractable_;
};

}  // namespace game
