#pragma once
// Plays whole treatments as a child would, through the pointer only: taps a patient in the
// menu, drags each stage's tool over the teeth that need it, drains the water with the suction
// tool, pops a few balloons and goes back to the menu. A stage that makes no progress for a
// minute of game time ends the run as a failure. A consent form or a full-screen ad is answered as
// a parent would, with the form's choice or the ad's close button; a popup that comes up in the
// menu (the rating invitation) is closed with its close button, unanswered.
#include <cstdint>
#include <string>

#include "ProgressWatch.h"
#include "engine/core/GameObject.h"
#include "engine/util/Math.h"
#include "game/session/Dentist.h"

namespace game {
class Diente;
class StageTool;
}  // namespace game

namespace app {

class Autoplay : public engine::Component {
public:
    static constexpr double kStuckSeconds = 60;

    // Treatments to play before quitting.
    int treatments = 1;
    // As a child who never notices the suction tool: the water is left alone until the last
    // stage is done and the tool has called for it (its wiggle and prompt).
    bool lateDrain = false;
    // 0 while running or after success; non-zero after a failure.
    static inline int exitStatus = 0;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Play();
    engine::Routine AnswerSdkScreens();
    engine::Routine ClosePopups();
    engine::Routine PickPatient();
    engine::Routine Treat();
    engine::Routine Celebrate();
    engine::Routine WaitForScene(std::string name);

    // Pointer gestures. The pointer is moved so that `tip` (a tool's working point, or what it
    // carries) reaches `target`; a small circle keeps a working tool rubbing.
    engine::Routine Grab(engine::GameObject* tool);
    engine::Routine Steer(engine::Transform* tip, engine::Vector3 target, bool rub);
    engine::Routine Release();
    void MovePointer(engine::Vector3 world);
    engine::Routine Tap(engine::Vector2 at);

    // One stage's work; each ends when its tool has nothing left to do.
    engine::Routine Candies();
    engine::Routine Extraction();
    engine::Routine BrokenPieces();
    engine::Routine Drain();
    // Any other stage's tools are rubbed over the teeth they need: the first with work left (or
    // whose stage ends at its release) works until none is left.
    engine::Routine Rubbing();
    engine::Routine RubTeeth(game::StageTool* tool);

    // The suction tool is in and this player would use it now.
    bool ShouldDrain() const;
    void WatchProgress();
    void Fail(const std::string& why);

    engine::Vector3 pointer_{};
    bool pressed_ = false;
    int played_ = 0;
    ProgressWatch progress_;
    int64_t framesAtStart_ = 0;
    int callsBeforeEnding_ = -1;  // the suction tool's calls when the ending began
};

}  // namespace app
