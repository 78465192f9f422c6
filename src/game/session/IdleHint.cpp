/*
 * Counts the seconds without touch or stage change and, when the count is full, looks up one thing
 * to do and points at it. Update drives everything: Find picks a tool with its tip and target,
 * then Show gives the full hint or Point a silent one. Stop ends the guide for a touch, a new hint
 * or the guide's own finish, so it is the common way back to the hidden state.
 */
#include "IdleHint.h"

#include <algorithm>
#include <iterator>

#include "StagePrompts.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/mouth/Boca.h"
#include "game/tools/Aspirador.h"
#include "game/tools/StageTool.h"

namespace game {

using engine::Vector3;

void IdleHint::Start() {
    if (_Guide) _Guide->SetActive(false);
}

void IdleHint::Update() {
    Dentist* dentist = Dentist::Instance();
    Dentist::GameState state = dentist ? dentist->CurrentGameState() : Dentist::GameState::Intro;
    // The release counts as well as the press, so idle time starts after the finger has left the
    // screen.
    if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0) ||
        state != seenState_) {
        seenState_ = state;
        idle_ = 0;
        shownWhileIdle_ = 0;
        if (showing_) Stop();
        return;
    }
    idle_ += engine::Time::deltaTime();
    if (idle_ < kIdleSeconds) return;
    // The first hint and one after each interval speak; the longest interval then repeats.
    constexpr int kIntervals = int(std::size(kRepeatSeconds));
    // Rewinding below the threshold sets the next wait: 5 - 8 = -3 takes 8 seconds to climb back
    // to 5. It happens before Find, so a search that finds nothing waits a whole interval too
    // instead of running every frame.
    idle_ = kIdleSeconds - kRepeatSeconds[std::min(shownWhileIdle_, kIntervals - 1)];
    std::optional<Subject> subject = Find();
    if (!subject) return;
    // With three intervals this lets four hints speak, at about 5, 13, 28 and 58 idle seconds;
    // from 88 on there are only bounces.
    if (shownWhileIdle_ <= kIntervals) {
        ++shownWhileIdle_;
        Show(*subject);
    } else {
        ++nudges_;
        Stop();
        Point(*subject);
    }
}

std::optional<IdleHint::Subject> IdleHint::Find() const {
    // The water first: the end of the treatment waits for it.
    Aspirador* suction = Aspirador::Instance();
    Boca* boca = Boca::Instance();
    if (suction && suction->isIn && boca && suction->_InteractionArea)
        return Subject{suction->gameObject(), suction->GetComponent<engine::SpriteRenderer>(),
                       suction->_InteractionArea->transform()->position(),
                       boca->transform()->position(), Aspirador::kPrompt};
    Dentist* dentist = Dentist::Instance();
    if (!dentist) return std::nullopt;
    for (StageTool* tool : dentist->CurrentTools()) {
        // A tool without a target or tip gives way to the next one, so in a stage with two tools
        // the second can still be hinted.
        std::optional<Vector3> target = tool->HintTarget();
        if (!target || !tool->Tip()) continue;
        return Subject{tool->gameObject(), tool->GetComponent<engine::SpriteRenderer>(),
                       tool->Tip()->transform()->position(), *target, tool->HintPrompt()};
    }
    return std::nullopt;
}

void IdleHint::Show(const Subject& subject) {
    // Must come before showing_ is set, since it clears that flag along with the previous guide.
    Stop();
    showing_ = true;
    ++hintsShown_;
    engine::Log::Info("[IdleHint.Show] {0}", subject.tool->name());
    engine::Transform* tool = subject.tool->transform();
    if (Aspirador* suction = subject.tool->GetComponent<Aspirador>()) {
        suction->Call();
    } else {
        Point(subject);
        StagePrompts::Say(subject.prompt);
    }
    if (!_Guide || !_Ghost || !subject.art) return;
    // The copy starts on the tool and ends with its tip on the target.
    Vector3 from = tool->position();
    // A tool at (2, 1) with its tip at (2, 3) and a target at (0, 4) ends at (0, 2), which puts
    // the tip on the target.
    Vector3 to = subject.target - (subject.tip - from);
    _Guide->transform()->SetPosition({from.x, from.y, 0});
    _Ghost->SetSprite(subject.art->sprite());
    _Ghost->transform()->SetLocalScale(tool->lossyScale());
    _Ghost->SetColor({1, 1, 1, kGhostAlpha});
    if (_Hand) {
        // The hand holds the copy where a finger holds the tool: the middle of its drawing.
        engine::Vector2 grip = subject.art->bounds().center() - from.xy();
        _Hand->transform()->SetLocalPosition({grip.x, grip.y, 0});
    }
    engine::GameObject* guide = _Guide.get();
    guide_ = engine::Sequence::Create(gameObject())
                 .AppendInterval(kGuideDelay)
                 .AppendCallback([guide] { guide->SetActive(true); })
                 .Append(engine::Tweens::Move(guide->transform(), {to.x, to.y, 0}, kGuideDuration)
                             .SetEase(engine::Ease::InOutSine))
                 .AppendInterval(kGuideLinger)
                 .AppendCallback([this] { Stop(); });
}

void IdleHint::Point(const Subject& subject) {
    if (Aspirador* suction = subject.tool->GetComponent<Aspirador>()) {
        suction->Wiggle();
    } else if (StageTool* tool = subject.tool->GetComponent<StageTool>()) {
        tool->Bounce(kBounces);
    }
}

// Leaves the idle count and the hint counters alone, so a guide that runs out does not restart the
// wait.
void IdleHint::Stop() {
    showing_ = false;
    guide_.Kill();
    if (_Guide) _Guide->SetActive(false);
}

void IdleHint::Validate() const {
    Require(_Guide, "_Guide");
    Require(_Ghost, "_Ghost");
    Require(_Hand, "_Hand");
}

}  // namespace game
