/*
 * Carries a tool through its stage: Awake records its rest place and hooks the tip's contacts,
 * Start plays the entry, the drag handlers tween after the pointer, and the announcement of
 * another stage starts the exit. Follow and ReturnToStart both store their tween in `dragTween`,
 * so it refers to the newest one only. What counts as work or as a hint is left to the Needs,
 * Picks and Targets predicates, which are run over the mouth's teeth and candies.
 */
#include "StageTool.h"

#include <algorithm>

#include "ToolContact.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Gominola.h"
#include "game/session/StageCheer.h"
#include "game/session/StagePrompts.h"

namespace game {

using engine::Vector3;

namespace {
// Gives the first match in the mouth's list order, skipping empty references; null means no match
// or no mouth.
template <typename Pred>
Diente* FindTooth(Pred pred) {
    if (Boca* boca = Boca::Instance())
        for (const engine::Ref<Diente>& diente : boca->Dientes())
            if (diente && pred(*diente)) return diente.get();
    return nullptr;
}
}  // namespace

StageTool::StageTool(Dentist::GameState stage, engine::Event<>* grapped, engine::Event<>* dropped,
                     bool usesInteractable)
    : grapped_(grapped), dropped_(dropped), stage_(stage), usesInteractable_(usesInteractable) {}

void StageTool::Awake() {
    // Where the scene placed it, until the entry ends: a release during the entry, or during an
    // exit that came first, returns the tool there.
    _startPosition = transform()->position().xy();
    restScale_ = transform()->localScale();
    if (ToolContact* tip = ToolContact::Of(Tip())) {
        tip->onEnter.Add(this, &StageTool::OnTipEnter);
        tip->onStay.Add(this, &StageTool::OnTipStay);
    }
}

void StageTool::OnDestroy() {
    if (engine::GameObject* tip = Tip())
        if (auto* contact = tip->GetComponent<ToolContact>()) {
            // The handlers refer to this tool, so they must be removed before it goes.
            contact->onEnter.RemoveAll(this);
            contact->onStay.RemoveAll(this);
        }
}

void StageTool::OnEnable() {
    if (Dentist* dentist = Dentist::Instance())
        dentist->OnGameStateChange.Add(this, &StageTool::GameStateChange);
}

void StageTool::OnDisable() {
    if (Dentist* dentist = Dentist::Instance())
        dentist->OnGameStateChange.Remove(this, &StageTool::GameStateChange);
}

void StageTool::Start() {
    IntroAnimation();
}

void StageTool::GameStateChange(Dentist::GameState gameState) {
    if (gameState != stage_) ExitAnimation();
}

void StageTool::IntroAnimation() {
    if (usesInteractable_) interactable = true;
    // A relative start: a tool placed at y 2 begins at y -3 and rises back to 2, and only then is
    // the rest position read again.
    engine::Tweens::MoveY(transform(), -kEntryDrop, kEntryDuration)
        .From(true)
        .SetDelay(StageCheer::PauseBeforeTool())
        .OnComplete([this] { _startPosition = transform()->position().xy(); });
}

void StageTool::ExitAnimation() {
    if (usesInteractable_) interactable = false;
    // Relative to wherever the tool is now: let go of at y 4, it sinks to y -1. Switching off then
    // ends the stage subscription through OnDisable.
    engine::Tweens::MoveY(transform(), -kEntryDrop, kEntryDuration)
        .SetRelative()
        .OnComplete([this] { gameObject()->SetActive(false); });
}

void StageTool::RaiseGrapped() {
    Grapped.Invoke(this);
    if (grapped_) grapped_->Invoke();
}

void StageTool::RaiseDropped() {
    Dropped.Invoke();
    if (dropped_) dropped_->Invoke();
}

void StageTool::OnBeginDrag(engine::PointerEventData& e) {
    if (!interactable) return;
    RaiseGrapped();
    dragTween.Kill();
    Follow(e.worldPosition);
}

void StageTool::OnDrag(engine::PointerEventData& e) {
    if (!interactable) return;
    Follow(e.worldPosition);
}

void StageTool::OnEndDrag(engine::PointerEventData& e) {
    // `interactable` is not tested here, so a tool turned off in mid-drag still raises its release
    // and goes home.
    RaiseDropped();
    ReturnToStart();
    if (EndsAtRelease() && !HasWork()) StageOver();
}

void StageTool::Bounce(int times) {
    bounce_.Kill();
    transform()->SetLocalScale(restScale_);
    // Growing and shrinking are one loop each, hence the doubling: 2 bounces make 4 loops of 0.15
    // s, 0.6 s in all, and the even count ends at rest size.
    bounce_ = engine::Tweens::Scale(transform(), restScale_ * kBounceScale, kBounceBeat)
                  .SetEase(engine::Ease::OutQuad)
                  .SetLoops(2 * times, engine::LoopType::Yoyo);
}

void StageTool::Follow(Vector3 target) {
    dragTween = engine::Tweens::Move(transform(), {target.x, target.y, 0}, kFollowDuration);
}

void StageTool::ReturnToStart() {
    dragTween = engine::Tweens::Move(transform(), Vector3(_startPosition), kReturnDuration);
}

std::optional<Vector3> StageTool::HintTarget() const {
    if (Diente* diente = FindTooth([this](Diente& d) { return Targets(d); }))
        return diente->transform()->position();
    return std::nullopt;
}

const char* StageTool::HintPrompt() const {
    return Dentist::PromptOf(stage_);
}

bool StageTool::HasWork() const {
    if (FindTooth([this](Diente& d) { return Needs(d); })) return true;
    Boca* boca = Boca::Instance();
    // Without a mouth there is no work, the same answer as when everything is done.
    if (!boca) return false;
    const auto& gominolas = boca->Gominolas();
    return std::any_of(gominolas.begin(), gominolas.end(),
                       [this](const engine::Ref<Gominola>& g) { return g && Picks(*g); });
}

void StageTool::StageOver() const {
    if (Dentist* dentist = Dentist::Instance()) dentist->GameStateOver(stage_);
}

void StageTool::LeaveStage() {
    ExitAnimation();
    StageOver();
    Dentist* dentist = Dentist::Instance();
    // Read after the report, which may have changed the stage; if it is still this one, another
    // tool carries it on and needs its prompt.
    if (dentist && dentist->CurrentGameState() == stage_)
        StagePrompts::Say(StagePrompts::CurrentPrompt());
}

void StageTool::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (auto* audio = Quillomar::AudioManager::Instance())
        audio->PlaySound(clip, {.pitch = 1, .volume = 1});
}

}  // namespace game
