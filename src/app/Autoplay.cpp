/*
 * Drives the game through whole treatments with queued pointer events, as one chain of coroutines.
 * Play waits for the menu, clears ads and popups, taps a patient and hands over to Treat, which
 * reads the stage again on each pass and awaits the routine for it. The routines that use a tool
 * share a pattern: Grab presses on it, Steer moves the finger one frame at a time until the work
 * is done, Release lifts it. They share the finger's state in pointer_ and pressed_, so Steer
 * moves nothing before a Grab. Update runs beside the chain and ends a run that stops advancing.
 */
#include "Autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "framework/popups/PopupManager.h"
#include "framework/scenes/SceneNames.h"
#include "game/effects/Celebration.h"
#include "game/effects/Globo.h"
#include "game/menu/Character.h"
#include "game/menu/CharacterSelection.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"
#include "game/mouth/Gominola.h"
#include "game/session/Dentist.h"
#include "game/session/StageCheer.h"
#include "game/tools/Aspirador.h"
#include "game/tools/Pinzas.h"
#include "game/tools/PinzasGominolas.h"
#include "game/tools/Tenazas.h"
#include "game/tools/Vaso.h"
#include "platform/ConsentInfo.h"
#include "platform/LevelPlay.h"
#include "platform/MobileAds.h"
#include "platform/ProcessStats.h"

namespace app {

using engine::GameObject;
using engine::Vector3;
using game::Dentist;
using game::Diente;
using State = Dentist::GameState;
using Tooth = Diente::EstadosDiente;

namespace {

// Goes through the mouth's teeth in list order and skips empty entries, so pred never gets null.
// The result is null when there is no mouth or no tooth matches.
Diente* FirstTooth(const std::function<bool(Diente*)>& pred) {
    auto* mouth = game::Boca::Instance();
    if (!mouth) return nullptr;
    for (auto& tooth : mouth->Dientes())
        if (tooth && pred(tooth.get())) return tooth.get();
    return nullptr;
}

std::string Scene() {
    return engine::SceneManager::GetActiveScene()->name();
}

// Accepts null, so that one test covers both a tool that is not set and one that is put away.
bool Usable(engine::Component* tool) {
    return tool && tool->gameObject()->activeInHierarchy();
}

// The suction tool is on screen: draining comes before any other work.
bool SuctionIn() {
    auto* suction = game::Aspirador::Instance();
    return suction && suction->isIn;
}

// Keeps the finger on the screen while a tool ignores it (during its own animations).
Vector3 ClampToView(Vector3 p) {
    auto* camera = engine::Camera::main();
    if (!camera) return p;
    // Keeps a margin of 2% at each edge: in a view from -5 to 5, x stays between -4.8 and 4.8.
    Vector3 low = camera->ViewportToWorldPoint({0.02f, 0.02f, 0});
    Vector3 high = camera->ViewportToWorldPoint({0.98f, 0.98f, 0});
    return {std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y), 0};
}

}  // namespace

void Autoplay::Start() {
    // The baseline for the final report, which counts only the frames since this point.
    framesAtStart_ = engine::Time::frameCount();
    StartRoutine(Play());
}

// Runs each frame whatever Play is waiting for, so a wait that never ends is noticed too.
void Autoplay::Update() {
    WatchProgress();
}

engine::Routine Autoplay::Play() {
    // The count goes up in the body, once Treat has returned, so a treatment counts only after the
    // game scene has been left.
    for (played_ = 0; played_ < treatments;) {
        co_await WaitForScene(Quillomar::SceneNames::CharacterSelection);
        // A form or an ad that came up just then takes the tap; the child taps again.
        while (Scene() == Quillomar::SceneNames::CharacterSelection) {
            co_await AnswerSdkScreens();
            co_await ClosePopups();
            co_await PickPatient();
            co_await engine::RealSeconds(1);
        }
        co_await WaitForScene(Quillomar::SceneNames::Game);
        co_await Treat();
        ++played_;
        engine::Log::Info("Autoplay: treatment {0} done, resident {1} MB", played_,
                          platform::ProcessStats::ResidentKB() / 1024);
    }
    // The last treatment also has to get back to the menu, and what comes up there is closed
    // before the run counts as done.
    co_await WaitForScene(Quillomar::SceneNames::CharacterSelection);
    co_await AnswerSdkScreens();
    co_await ClosePopups();
    double seconds = engine::Time::timeAsDouble();
    int64_t frames = engine::Time::frameCount() - framesAtStart_;
    std::printf("Autoplay: %d treatments, %.1f s of game time, %lld frames, peak %lld MB\n",
                played_, seconds, static_cast<long long>(frames),
                static_cast<long long>(platform::ProcessStats::PeakResidentKB() / 1024));
    engine::Engine::Get().Quit();
}

// Has no time limit of its own; WatchProgress ends a wait that lasts too long. The name is taken
// by value because a coroutine keeps its own copy across waits, while a reference to a caller's
// temporary could dangle.
engine::Routine Autoplay::WaitForScene(std::string name) {
    while (Scene() != name) co_await engine::NextFrame();
    // Real time: a full-screen ad that came up meanwhile has frozen the game.
    co_await engine::RealSeconds(0.5);  // a child looks before tapping
}

// Takes screen coordinates. The press is held for two frames so that down and up do not fall into
// the same one, and the last wait gives the release a frame before the caller goes on.
engine::Routine Autoplay::Tap(engine::Vector2 at) {
    engine::Input::QueuePointerDown(at);
    co_await engine::Frames(2);
    engine::Input::QueuePointerUp(at);
    co_await engine::NextFrame();
}

// As a careful parent: lets the consent form allow (non-personalised) ads, closes a full-screen
// ad (of either ad SDK) with its close button once that has appeared, and collapses an enlarged
// banner with its control, never touching the ad itself.
engine::Routine Autoplay::AnswerSdkScreens() {
    // Looks at everything again after each step, since closing one screen may uncover another, and
    // returns only when a look finds nothing. Every branch that stays in the loop waits at least a
    // frame, so the game keeps running meanwhile.
    for (;;) {
        auto& consent = platform::ConsentInfo::Get();
        auto& ads = platform::MobileAds::Get();
        auto& mediation = platform::LevelPlay::Get();
        if (consent.formShowing()) {
            co_await engine::RealSeconds(1);  // reads the form
            if (auto allow = consent.allowButton()) co_await Tap(allow->center());
        } else if (ads.fullScreenAdShowing() || mediation.fullScreenAdShowing()) {
            // MobileAds goes first if both report an ad. Until the close button is there, nothing
            // is tapped and the next frame looks again.
            auto close = ads.fullScreenAdShowing() ? ads.closeButton() : mediation.closeButton();
            if (close) co_await Tap(close->center());
            co_await engine::NextFrame();
        } else if (auto collapse = ads.bannerCollapseControl()) {
            co_await engine::RealSeconds(1);  // looks at it
            co_await Tap(collapse->center());
        } else {
            co_return;
        }
    }
}

namespace {
// Finds the button by its object's exact name, "Close"; a popup whose button is named otherwise
// makes ClosePopups fail the run.
engine::Button* CloseButtonOf(Quillomar::Popup* popup) {
    for (auto* button : popup->gameObject()->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name() == "Close") return button;
    return nullptr;
}
}  // namespace

// As a careful parent who does not want to answer now: reads the popup on top, then taps its
// close button, until none is open; a full-screen ad above it is closed first.
engine::Routine Autoplay::ClosePopups() {
    co_await engine::RealSeconds(1);  // a popup a moment brings may come up just after the screen
    // The top popup is asked for again each round, so one that was underneath gets its turn.
    // Having no popup manager counts as having no popup open.
    while (auto* top = Quillomar::PopupManager::Instance()
                           ? Quillomar::PopupManager::Instance()->Top()
                           : nullptr) {
        co_await AnswerSdkScreens();
        engine::Button* close = CloseButtonOf(top);
        if (!close) {
            Fail("the popup " + top->gameObject()->name() + " has no close button");
            co_return;
        }
        co_await engine::RealSeconds(1);
        engine::Log::Info("Autoplay: closing the popup {0} without answering",
                          top->gameObject()->name());
        // The place is measured after the pause, so a button that has moved meanwhile is hit where
        // it is now.
        co_await Tap(engine::RectTransform::Of(close->gameObject())->ScreenRect().center());
        co_await engine::NextFrame();
    }
}

engine::Routine Autoplay::PickPatient() {
    // Each link of the chain from the menu to the slot may be null, and the null is passed down to
    // the single check below. Only the current page is searched, so that the tap goes to a patient
    // on view.
    auto* menu = game::CharacterSelection::Instance();
    auto* scroller = menu ? menu->PanelScroller.get() : nullptr;
    auto* panel = scroller ? scroller->Panel(scroller->CurrentPage()) : nullptr;
    auto* slot = panel ? panel->gameObject()->GetComponentInChildren<game::Character>() : nullptr;
    if (!slot) {
        Fail("no patient to tap in the menu");
        co_return;
    }
    co_await Tap(engine::RectTransform::Of(slot->gameObject())->ScreenRect().center());
}

// Each stage routine does one piece of work and returns here, where ads, water and stage are
// looked at again before the next. A routine that finds nothing to do must wait a frame first, or
// this loop would spin without letting the game go on.
engine::Routine Autoplay::Treat() {
    while (Scene() == Quillomar::SceneNames::Game) {
        Dentist* dentist = Dentist::Instance();
        if (!dentist) {
            co_await engine::NextFrame();
            continue;
        }
        // An enlarged banner takes every press until collapsed.
        co_await AnswerSdkScreens();
        // Updated on each pass until the ending begins and left alone from then on, so ShouldDrain
        // can tell a later call from the earlier ones.
        auto* suction = game::Aspirador::Instance();
        if (suction && dentist->CurrentGameState() != State::Ending)
            callsBeforeEnding_ = suction->calls();
        if (ShouldDrain()) {
            co_await Drain();
            continue;
        }
        switch (dentist->CurrentGameState()) {
            case State::Candies:
                co_await Candies();
                break;
            case State::Tongs:
                co_await Extraction();
                break;
            case State::broken:
                co_await BrokenPieces();
                break;
            case State::Ending:
                co_await Celebrate();
                break;
            // Other stages are served through the tools the Dentist lists for them, so a further
            // rubbing stage needs no case here.
            default:
                co_await Rubbing();
        }
    }
}

// Takes a world position and queues it in screen coordinates; with the finger up, the move is
// dropped.
void Autoplay::MovePointer(Vector3 world) {
    engine::Vector2 screen = engine::EventSystem::WorldToScreen(world);
    if (pressed_) engine::Input::QueuePointerMove(screen);
}

engine::Routine Autoplay::Grab(GameObject* tool) {
    // Let the tool finish coming in, after the cheer of the stage before.
    co_await engine::Seconds(0.4 + game::StageCheer::kPause);
    // Read after the wait, so that the press lands where the tool has come to rest.
    pointer_ = tool->transform()->position();
    engine::Input::QueuePointerDown(engine::EventSystem::WorldToScreen(pointer_));
    pressed_ = true;
    co_await engine::NextFrame();
    // Lift the tool out of the tray: past the drag threshold, so the release ends a drag.
    for (int i = 0; i < 3; ++i) {
        // Three steps of 0.12 lift the tool by 0.36 world units, one step a frame so that each
        // arrives as a movement of its own.
        pointer_ += Vector3(0, 0.12f, 0);
        MovePointer(pointer_);
        co_await engine::NextFrame();
    }
}

// With the finger already up, no second release is queued and only the two frames pass, so Drain
// can call it without knowing whether a tool is held.
engine::Routine Autoplay::Release() {
    if (pressed_) engine::Input::QueuePointerUp(engine::EventSystem::WorldToScreen(pointer_));
    pressed_ = false;
    co_await engine::Frames(2);
}

// Makes one step and waits one frame; callers repeat it and check their conditions in between. The
// tip's error is added to the pointer's position, so the offset between finger and tip does not
// matter.
engine::Routine Autoplay::Steer(engine::Transform* tip, Vector3 target, bool rub) {
    // The tool trails the pointer by short tweens, so the pointer closes the gap a bit at a
    // time. It never rests: a finger always trembles, and tools act on drag movements.
    Vector3 error = target - tip->position();
    // Depth is left out: tool and target may differ in z, which a finger cannot change.
    error.z = 0;
    // Covers 35% of the gap, at most 0.6 units a frame: a gap of 1 gives a step of 0.35, while a
    // gap of 2 would give 0.7 and is cut to 0.6.
    Vector3 step = error * 0.35f;
    float length = step.magnitude();
    if (length > 0.6f) step = step * (0.6f / length);
    // At 0.7 radians a frame, the small circle closes about every 9 frames.
    float phase = float(engine::Time::frameCount()) * 0.7f;
    Vector3 tremble = Vector3(std::cos(phase), std::sin(phase), 0) * (rub ? 0.12f : 0.03f);
    // The tremble is added only to the position sent, not to pointer_, so it does not build up
    // from frame to frame.
    pointer_ = ClampToView(pointer_ + step);
    MovePointer(pointer_ + tremble);
    co_await engine::NextFrame();
}

engine::Routine Autoplay::Candies() {
    auto* tweezers = Dentist::Instance()->_PinzasGominolas.get();
    auto* cup = game::Vaso::Instance();
    if (!Usable(tweezers) || !cup) {
        // Gives the tool a frame to arrive; Treat then comes back here if the stage is still the
        // same.
        co_await engine::NextFrame();
        co_return;
    }
    engine::Transform* tip = tweezers->_GrapArea->transform();
    co_await Grab(tweezers->gameObject());
    // Whatever candy the tweezers catch on the way goes to the cup first.
    while (Usable(tweezers)) {
        game::Gominola* held = nullptr;
        game::Gominola* next = nullptr;
        for (auto& candy : game::Boca::Instance()->Gominolas()) {
            if (!candy || candy->Dropped() || !candy->gameObject()->activeInHierarchy()) continue;
            // A caught candy is known by its parent, the tweezers' tip; of the others, the first
            // in the list is the next target.
            if (candy->transform()->parent() == tip)
                held = candy.get();
            else if (!next)
                next = candy.get();
        }
        // A held candy goes first. If the tweezers report a catch but no listed candy hangs from
        // the tip, wait instead of chasing another one. With nothing held and none left, the work
        // is done.
        if (held)
            co_await Steer(tip, cup->transform()->position(), false);
        else if (tweezers->estaGominolaAgarrada())
            co_await engine::NextFrame();
        else if (next)
            co_await Steer(tip, next->transform()->position(), false);
        else
            break;
    }
    co_await Release();
}

engine::Routine Autoplay::Extraction() {
    auto* pliers = Dentist::Instance()->_Tenazas.get();
    auto* cup = game::Vaso::Instance();
    if (!Usable(pliers) || !cup) {
        co_await engine::NextFrame();
        co_return;
    }
    engine::Transform* tip = pliers->_GrapArea->transform();
    co_await Grab(pliers->gameObject());
    // A dead tooth goes to the cup; the healthy one that comes back goes into its gap.
    while (Usable(pliers)) {
        // Looked up afresh each frame, so when the held tooth stops being dead, the target changes
        // from the cup to the gap without letting go of the pliers.
        Diente* held = FirstTooth([tip](Diente* t) { return t->transform()->parent() == tip; });
        if (held && held->EstadoDiente() == Tooth::muerto) {
            co_await Steer(tip, cup->transform()->position(), false);
        } else if (held) {
            // Here the tooth itself is steered and not the tip, because it is the tooth that has
            // to arrive in the gap, however it hangs from the pliers.
            Vector3 gap(held->StartPosition().x, held->StartPosition().y, 0);
            co_await Steer(held->transform(), gap, false);
        } else if (Diente* dead =
                       FirstTooth([](Diente* t) { return t->EstadoDiente() == Tooth::muerto; })) {
            co_await Steer(tip, dead->transform()->position(), false);
        } else {
            break;
        }
    }
    co_await Release();
}

// Stays on one tooth until the tool no longer finds it in need, then takes the next. If no tooth
// needs the tool, it is just picked up and let go, which is enough for a stage that ends at the
// release.
engine::Routine Autoplay::RubTeeth(game::StageTool* tool) {
    auto needs = [tool](Diente* tooth) { return tool->Needs(*tooth); };
    co_await Grab(tool->gameObject());
    while (Diente* tooth = FirstTooth(needs)) {
        while (Usable(tool) && needs(tooth) && !ShouldDrain())
            co_await Steer(tool->Tip()->transform(), tooth->transform()->position(), true);
        // Tells a finished tooth from an interruption. Without this check the same tooth would be
        // found again and the outer loop would spin without ever waiting a frame.
        if (!Usable(tool) || ShouldDrain()) break;
    }
    co_await Release();
}

engine::Routine Autoplay::Rubbing() {
    const std::vector<game::StageTool*> tools = Dentist::Instance()->CurrentTools();
    for (game::StageTool* tool : tools) {
        // A tool without a tip cannot be steered and is passed over. At most one tool works per
        // call, so that Treat looks at the water and the stage before the next.
        if (tool->Tip() && (tool->EndsAtRelease() || tool->HasWork())) {
            co_await RubTeeth(tool);
            co_return;
        }
    }
    co_await engine::NextFrame();
}

engine::Routine Autoplay::BrokenPieces() {
    auto* tweezers = Dentist::Instance()->_Pinzas.get();
    // The tweezers must be ready and already have their tooth before the finger reaches for them.
    if (!Usable(tweezers) || !tweezers->isInteractable() || !tweezers->dienteAgarrado()) {
        co_await engine::NextFrame();
        co_return;
    }
    // Kept for the whole grab, so the loop below ends when this very tooth is no longer broken;
    // Treat calls again for another one.
    Diente* tooth = tweezers->dienteAgarrado();
    co_await Grab(tweezers->gameObject());
    while (Usable(tweezers) && tweezers->isInteractable() && tooth->EstadoDiente() == Tooth::roto)
        co_await Steer(tweezers->_GrapArea->transform(), tooth->transform()->position(), false);
    co_await Release();
}

engine::Routine Autoplay::Drain() {
    // Used without a null check because Treat comes here only after ShouldDrain has found the
    // tool.
    auto* suction = game::Aspirador::Instance();
    auto* mouth = game::Boca::Instance();
    co_await Release();
    co_await Grab(suction->gameObject());
    // Goes on to 0.05 below the leave level, so that the level is really passed and not just
    // touched, unless the tool leaves earlier.
    while (suction->isIn && mouth->_waterAmount > game::Aspirador::kLeaveLevel - 0.05f)
        co_await Steer(suction->_InteractionArea->transform(), mouth->transform()->position(),
                       true);
    co_await Release();
    co_await engine::Seconds(0.4);
}

engine::Routine Autoplay::Celebrate() {
    // The balloons may take a while to appear; leaving the scene or a call to drain ends the wait
    // as well.
    while (Scene() == Quillomar::SceneNames::Game && !ShouldDrain() &&
           !(game::Celebration::Instance() && !engine::FindObjectsOfType<game::Globo>().empty()))
        co_await engine::NextFrame();
    if (ShouldDrain()) {  // the suction tool calls: drain first, then celebrate
        engine::Log::Info("Autoplay: the suction tool called at the end; draining");
        co_await engine::Seconds(1.5);  // the child watches the hint before reaching
        // Treat drains on its next pass and comes back here while the ending lasts.
        co_return;
    }
    co_await engine::Seconds(1.5);
    for (int popped = 0; popped < 3 && Scene() == Quillomar::SceneNames::Game; ++popped) {
        // Searched again for each pop, since the balloons change in between; fewer than three are
        // fine.
        auto balloons = engine::FindObjectsOfType<game::Globo>();
        if (balloons.empty()) break;
        engine::Vector2 at =
            engine::EventSystem::WorldToScreen(balloons.front()->transform()->position());
        engine::Input::QueuePointerDown(at);
        co_await engine::NextFrame();
        engine::Input::QueuePointerUp(at);
        co_await engine::Seconds(0.5);
    }
    while (Scene() == Quillomar::SceneNames::Game) co_await engine::NextFrame();
}

// Normally true as soon as the tool is in. With lateDrain it also takes the ending and a new call:
// if the count stood at 2 when the ending began, the water is left alone until it reaches 3.
bool Autoplay::ShouldDrain() const {
    if (!SuctionIn()) return false;
    if (!lateDrain) return true;
    Dentist* dentist = Dentist::Instance();
    return dentist && dentist->CurrentGameState() == State::Ending &&
           game::Aspirador::Instance()->calls() > callsBeforeEnding_;
}

void Autoplay::WatchProgress() {
    // Measured in game time, so a full-screen ad that freezes the game does not use up the limit.
    if (progress_.Observe(engine::Time::timeAsDouble()) < kStuckSeconds) return;
    auto* dentist = Dentist::Instance();
    // Outside a treatment there is no Dentist, and the scene's name stands in for the stage.
    std::string stage = dentist ? Dentist::GameStateName(dentist->CurrentGameState()) : Scene();
    auto* mouth = game::Boca::Instance();
    auto* suction = game::Aspirador::Instance();
    Fail(engine::Format("no progress in stage {0} for 60 s (water {1}, suction {2}, teeth {3})",
                        stage, mouth ? mouth->_waterAmount : 0.0f,
                        suction && suction->isIn ? "in" : "out", progress_.signature()));
}

// Returns to its caller after asking the engine to quit, so a routine that calls it must end
// itself with co_return. The status is static and can be read without the component.
void Autoplay::Fail(const std::string& why) {
    engine::Log::Error("Autoplay: " + why);
    exitStatus = 1;
    engine::Engine::Get().Quit();
}

}  // namespace app
