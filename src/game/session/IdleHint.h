#pragma once
// Shows a child who has stopped what to do next. After kIdleSeconds without a touch or a new
// stage, the tool to use says its prompt and bounces where it rests (the suction tool wiggles),
// then a hand drags a see-through copy of it along the way to the next thing to treat. While the
// child stays idle it comes back less and less often (kRepeatSeconds), and after that the tool only
// bounces, silently, every last interval: a child who has turned away is not talked at for ever.
// The next touch stops the guide (a bounce under way ends by itself, in a moment) and starts the
// count afresh.
//
// Five seconds: a voice prompt lasts about two, and a three-year-old who has not started within
// the next three usually has not understood; sooner would talk over a child who is looking.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/util/Math.h"
#include "game/session/Dentist.h"
#include "game/tools/StageTool.h"

namespace game {

class IdleHint : public engine::Component {
public:
    static constexpr float kIdleSeconds = 5;
    // From one spoken hint to the next, in turn; after the last, silent bounces as far apart.
    static constexpr float kRepeatSeconds[] = {8, 15, 30};
    static constexpr int kBounces = 2;
    static constexpr float kGuideDelay = 0.7f;  // after the bounce begins
    static constexpr float kGuideDuration = 1.4f;
    static constexpr float kGuideLinger = 0.4f;
    static constexpr float kGhostAlpha = 0.65f;

    // Scene data: the guide's root, which moves; the copy of the tool drawn under it (its
    // sprite and scale are the tool's, given when a hint shows); the hand, under it too.
    engine::Ref<engine::GameObject> _Guide;
    engine::Ref<engine::SpriteRenderer> _Ghost;
    engine::Ref<engine::SpriteRenderer> _Hand;
    void Validate() const override;

    // A hint is under way (from the bounce to the guide's end).
    bool showing() const { return showing_; }
    int hintsShown() const { return hintsShown_; }
    // Silent bounces since the spoken hints ran out.
    int nudges() const { return nudges_; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Subject {
        engine::GameObject* tool;
        engine::SpriteRenderer* art;
        engine::Vector3 tip;     // the tool's working point, world
        engine::Vector3 target;  // where it should go
        const char* prompt;
    };
    std::optional<Subject> Find() const;
    void Show(const Subject& subject);
    // The subject shows where it is without a word: it bounces, or the suction tool wiggles.
    void Point(const Subject& subject);
    void Stop();

    float idle_ = 0;
    Dentist::GameState seenState_ = Dentist::GameState::Intro;
    bool showing_ = false;
    int hintsShown_ = 0;
    int shownWhileIdle_ = 0;  // spoken hints since the last touch or stage
    int nudges_ = 0;
    engine::Sequence guide_;
};

}  // namespace game
