/*
 * Drives the game with seeded random input while listeners count what comes of it. Start launches
 * an endless routine that picks one gesture after another, aims it with the list of tappable spots
 * and queues pointer or key events. Alongside it, listeners on scenes, popups, the session, ads
 * and opened addresses fill one shared report, and Update uses the same list of spots to measure
 * how long the screen offered nothing. The listeners on the age check must be in place before it
 * opens, since a pass decides how later addresses are judged. Finish turns the totals into the
 * exit status, a JSON file and a printed line, then quits the engine.
 */
#include "Monkey.h"

#include <algorithm>
#include <cstdio>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/parental/AgeVerification.h"
#include "game/session/Dentist.h"
#include "game/tools/StageTool.h"
#include "nlohmann/json.hpp"
#include "platform/ConsentInfo.h"
#include "platform/Links.h"
#include "platform/MobileAds.h"

namespace app {

using engine::Vector2;
using Quillomar::AgeVerification;
using Quillomar::Popup;

// Added to the log as a sink, so an error from any part of the program that logs through it counts
// against the run, including the errors this class logs itself.
class Monkey::ErrorCounter : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view) override {
        if (level == engine::LogLevel::Error) ++count;
    }
    int count = 0;
};

// Counts from the address list each time, so there is no second total to keep in step with it.
int Monkey::Report::unguarded() const {
    return int(std::count_if(addresses.begin(), addresses.end(),
                             [](const Opened& o) { return !o.afterAgeCheck; }));
}

void Monkey::Awake() {
    errors_ = std::make_shared<ErrorCounter>();
    engine::Log::AddSink(errors_);
    engine::SceneManager::sceneLoaded.Add(this, &Monkey::Watch);
    platform::Links::Get().onOpen.Add(this, &Monkey::OnAddress);
}

void Monkey::OnDestroy() {
    engine::SceneManager::sceneLoaded.Remove(this, &Monkey::Watch);
    platform::Links::Get().onOpen.Remove(this, &Monkey::OnAddress);
    engine::Log::RemoveSink(errors_);
}

// The active scene is handed to Watch directly because its load event may have come before Awake
// subscribed. Seeing a scene twice does no harm: scene names are a set, and popups, session and
// ads are each checked before subscribing.
void Monkey::Start() {
    // The stream is built here because the seed is a public field set after construction. Every
    // choice draws from this one stream, so adding or reordering a draw changes all the choices
    // after it for the same seed.
    random_ = engine::RandomStream(seed);
    Watch(engine::SceneManager::GetActiveScene(), engine::LoadSceneMode::Single);
    if (plays) StartRoutine(Play());
}

void Monkey::Update() {
    double now = engine::Time::realtimeAsDouble();
    // The whole time since the last update goes to the scene active now. The first update
    // therefore adds everything since time 0.
    report_.secondsInScene[engine::SceneManager::GetActiveScene()->name()] += now - lastUpdate_;
    lastUpdate_ = now;
    progress_.Observe(now);
    if (!WaysOn().empty()) lastWayOn_ = now;
    // Taken before the checks below, because Finish copies this value. With a way on last seen at
    // 100 s, an update at 130 s gives 30, and the run fails at the first update past 160 s.
    longestStuck_ = std::max(longestStuck_, now - lastWayOn_);
    if (now - lastWayOn_ > kStuckSeconds) {
        // Logged before Finish reads the error count, so a stuck run also shows up among the
        // errors.
        engine::Log::Error(engine::Format("Monkey: no way on for {0} s in {1}", int(kStuckSeconds),
                                          progress_.signature()));
        Finish();
    } else if (now >= seconds) {
        Finish();
    }
}

// Everything the child could reach in the new scene gets watched: its popups (the persistent
// ones too), the session, and the services once they exist.
void Monkey::Watch(engine::Scene* scene, engine::LoadSceneMode) {
    if (!scene) return;
    report_.scenes.insert(scene->name());
    for (engine::Scene* loaded : engine::LoadedScenesForSearch())
        for (engine::Transform* root : engine::SceneRoots(loaded))
            for (Popup* popup : root->gameObject()->GetComponentsInChildren<Popup>(true))
                WatchPopup(popup);
    WatchAgeCheck();
    // The pointer is compared with the last session seen, so a session that outlives a scene load
    // isn't subscribed twice and its treatments aren't counted double.
    if (auto* dentist = game::Dentist::Instance(); dentist && dentist != session_.get()) {
        session_ = dentist;
        dentist->OnGameStateChange.Add(this, &Monkey::OnGameState);
    }
    auto* ads = Quillomar::AdsManager::Instance();
    // The manager may not exist at the first scenes, so this is tried at each load until it
    // succeeds once. The loop needs the format values to run from 0 without gaps.
    if (ads && !adsWatched_) {
        adsWatched_ = true;
        for (int format = 0; format < Quillomar::kAdFormatCount; ++format)
            ads->GetAdFormatBase(Quillomar::AdFormat(format))
                .OnClicked.Add(this, &Monkey::OnAdClicked);
    }
}

// Scenes are searched again at every load, so a popup that persists comes back here. Without the
// check its openings would be counted once per load.
void Monkey::WatchPopup(Popup* popup) {
    if (std::any_of(watched_.begin(), watched_.end(), [&](auto& p) { return p.get() == popup; }))
        return;
    watched_.emplace_back(popup);
    popup->OnOpen.Add([this, popup] { OnPopupOpened(popup); });
}

// Called at scene loads and every frame, since the check can appear between loads. It returns
// early while the popup is the one already known, which keeps digits and closes from being counted
// twice.
void Monkey::WatchAgeCheck() {
    auto* check = AgeVerification::Instance();
    if (!check || !check->popup() || ageCheck_.get() == check->popup()) return;
    ageCheck_ = check->popup();
    check->popup()->OnClose.Add(this, &Monkey::OnAgeCheckClosed);
    for (auto& key : check->num_buttons)
        if (key) key->onClick.Add(this, &Monkey::OnDigitTyped);
}

// Every close drops the check's listeners (whichever close handler runs first), so the monkey
// listens again at the end of that frame, while the check is closed: at the next opening it is
// then first in line, ahead of the button that opens it, and knows of a pass before the guarded
// action runs.
void Monkey::ListenToAgeCheck() {
    auto* check = AgeVerification::Instance();
    if (listening_ || !check || !ageCheck_ || ageCheck_->isOpen()) return;
    // Removing first leaves a single subscription even if the earlier one survived the close, so a
    // pass is counted once.
    check->OnOverAge.Remove(this, &Monkey::OnAgeCheckPassed);
    check->OnOverAge.Add(this, &Monkey::OnAgeCheckPassed);
    listening_ = true;
}

// The order matters: the first call finds the popup that the second needs before it can listen.
void Monkey::LateUpdate() {
    WatchAgeCheck();
    ListenToAgeCheck();
}

// The frame number is what ties a pass to its results: popups and addresses opened in this same
// frame are taken as unlocked by it.
void Monkey::OnAgeCheckPassed() {
    ++report_.ageChecksPassed;
    passFrame_ = engine::Time::frameCount();
    engine::Log::Info(
        engine::Format("Monkey: the age check passed at {0} s", engine::Time::realtimeAsDouble()));
}

void Monkey::OnPopupOpened(Popup* popup) {
    ++report_.popups;
    if (popup == ageCheck_.get()) ++report_.ageChecksOpened;
    if (engine::Time::frameCount() == passFrame_) gated_.emplace_back(popup);
}

// An address counts as guarded in the frame of a pass, or while a popup opened by a pass is still
// open. For example, a pass in frame 500 opens a popup, and a link tapped there in frame 900 is
// guarded.
bool Monkey::BehindPassedCheck() const {
    if (engine::Time::frameCount() == passFrame_) return true;
    return std::any_of(gated_.begin(), gated_.end(), [](auto& p) { return p && p->isOpen(); });
}

void Monkey::OnAddress(const std::string& address) {
    bool guarded = BehindPassedCheck();
    report_.addresses.push_back({address, guarded, engine::Time::realtimeAsDouble()});
    if (!guarded) engine::Log::Error("Monkey: " + address + " opened without the age check");
}

void Monkey::OnGameState(game::Dentist::GameState state) {
    if (state == game::Dentist::GameState::Ending) ++report_.treatments;
}

float Monkey::Uniform(float low, float high) {
    return random_.Range(low, high);
}

// Scatters over a square, so with radius 24 a corner lies about 34 away. The braces fix the order
// of the two draws, x before y, which a function call's arguments would not.
Vector2 Monkey::Near(Vector2 at, float radius) {
    return {at.x + Uniform(-radius, radius), at.y + Uniform(-radius, radius)};
}

namespace {
// Walks up from what was hit, so a label inside a button counts as the button. Something else
// lying on top makes the answer false.
bool Hits(engine::GameObject* target, Vector2 at) {
    for (engine::GameObject* hit = engine::EventSystem::Raycast(at); hit;
         hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
        if (hit == target) return true;
    return false;
}
}  // namespace

// What a finger could move the game on with now: the close button of a full-screen ad, the
// consent form's answer, or else every button and tool that a tap on its middle reaches.
std::vector<Vector2> Monkey::WaysOn() const {
    auto& ads = platform::MobileAds::Get();
    auto& consent = platform::ConsentInfo::Get();
    // The form and the ad each return early, so buttons behind them don't count as ways on. While
    // no close button is offered the list is empty and the stuck clock runs.
    if (consent.formShowing()) {
        auto allow = consent.allowButton();
        return allow ? std::vector<Vector2>{allow->center()} : std::vector<Vector2>{};
    }
    if (ads.fullScreenAdShowing()) {
        auto close = ads.closeButton();
        return close ? std::vector<Vector2>{close->center()} : std::vector<Vector2>{};
    }
    engine::Rect screen{0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
    std::vector<Vector2> ways;
    auto add = [&](engine::GameObject* go, Vector2 at) {
        if (screen.Contains(at) && Hits(go, at)) ways.push_back(at);
    };
    for (auto* button : engine::FindObjectsOfType<engine::Button>())
        if (button->interactable())
            add(button->gameObject(),
                engine::RectTransform::Of(button->gameObject())->ScreenRect().center());
    if (engine::Camera::main())
        for (auto* tool : engine::FindObjectsOfType<game::StageTool>())
            add(tool->gameObject(),
                engine::EventSystem::WorldToScreen(tool->transform()->position()));
    return ways;
}

// Where a small finger lands: anywhere (an ad's body and a banner too), or on something that
// is there to tap, each about as often.
Vector2 Monkey::Target() {
    Vector2 screen{float(engine::Screen::width()), float(engine::Screen::height())};
    Vector2 anywhere{Uniform(0, screen.x), Uniform(0, screen.y)};
    float pick = Uniform(0, 1);
    if (pick < 0.4f) return anywhere;
    // The radius is half the width in both directions, so many taps miss a flat banner: at 320 by
    // 50 they land up to 160 above or below its centre. With no banner, this share falls through
    // to the ways on.
    if (auto banners = platform::MobileAds::Get().bannerRects(); !banners.empty() && pick < 0.45f)
        return Near(banners.front().center(), banners.front().width / 2);
    std::vector<Vector2> ways = WaysOn();
    if (ways.empty()) return anywhere;
    // Relies on the integer range leaving out its upper bound, or the index could run one past the
    // end.
    size_t index = size_t(random_.Range(0, int(ways.size())));
    return Near(ways[index], 24);
}

// Each gesture is awaited to its end, so there is one finger at a time. One pause in ten is 3 to 8
// s, and the average is about 1.45 s. The loop has no exit of its own.
engine::Routine Monkey::Play() {
    co_await engine::RealSeconds(Uniform(0.5f, 2));
    for (;;) {
        co_await Gesture();
        ++report_.gestures;
        float pause = Uniform(0, 1) < 0.1f ? Uniform(3, 8) : Uniform(0.2f, 1.8f);
        co_await engine::RealSeconds(pause);
    }
}

engine::Routine Monkey::Gesture() {
    // The limits are cumulative: 42% taps, 15% bursts, 10% long presses, 28% drags and 5% the back
    // key. A pick of 0.60 is a long press.
    float pick = Uniform(0, 1);
    if (pick < 0.42f) {
        co_await Tap(Target());
    } else if (pick < 0.57f) {
        co_await Burst();
    } else if (pick < 0.67f) {
        co_await LongPress();
    } else if (pick < 0.95f) {
        co_await Drag();
    } else {
        co_await Back();
    }
}

engine::Routine Monkey::Tap(Vector2 at) {
    engine::Input::QueuePointerDown(at);
    co_await engine::RealSeconds(Uniform(0.04f, 0.2f));
    engine::Input::QueuePointerUp(at);
    // Gives the queued release a frame of its own before the next gesture can press again.
    co_await engine::NextFrame();
}

engine::Routine Monkey::Burst() {
    Vector2 around = Target();
    int taps = random_.Range(3, 10);
    for (int i = 0; i < taps; ++i) {
        co_await Tap(Near(around, 60));
        co_await engine::RealSeconds(Uniform(0.05f, 0.25f));
    }
}

engine::Routine Monkey::LongPress() {
    Vector2 at = Target();
    engine::Input::QueuePointerDown(at);
    double until = engine::Time::realtimeAsDouble() + Uniform(0.8f, 3.5f);
    while (engine::Time::realtimeAsDouble() < until) {
        // Small moves about every tenth of a second imitate an unsteady finger. The release goes
        // back to the exact starting point.
        engine::Input::QueuePointerMove(Near(at, 6));
        co_await engine::RealSeconds(0.1f);
    }
    engine::Input::QueuePointerUp(at);
    co_await engine::NextFrame();
}

// A finger pulled across the screen, sometimes off its edge, where it lets go.
engine::Routine Monkey::Drag() {
    Vector2 from = Target();
    Vector2 screen{float(engine::Screen::width()), float(engine::Screen::height())};
    bool leaves = Uniform(0, 1) < 0.3f;
    // A leaving drag ends 40 beyond the top or bottom edge whatever its x. On a 1000 by 700
    // screen, x falls between -300 and 1300 and y is -40 or 740.
    Vector2 to = leaves ? Vector2{Uniform(-0.3f, 1.3f) * screen.x,
                                  Uniform(0, 1) < 0.5f ? -40.0f : screen.y + 40}
                        : Vector2{Uniform(0, screen.x), Uniform(0, screen.y)};
    int steps = random_.Range(8, 61);
    engine::Input::QueuePointerDown(from);
    co_await engine::NextFrame();
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        // At the last step t is 1, so the wobble is around the end point itself, and the release
        // then lands exactly on it.
        engine::Input::QueuePointerMove(Near(from + (to - from) * t, 8));
        co_await engine::RealSeconds(Uniform(0.02f, 0.06f));
    }
    engine::Input::QueuePointerUp(to);
    co_await engine::NextFrame();
}

engine::Routine Monkey::Back() {
    engine::Input::QueueKeyDown(engine::Key::Escape);
    // Keeps press and release in separate frames, so the key is seen as held in between.
    co_await engine::NextFrame();
    engine::Input::QueueKeyUp(engine::Key::Escape);
    co_await engine::NextFrame();
}

// The first call wins; later ones change neither the report nor the exit status.
void Monkey::Finish(bool leftApp) {
    if (finished_) return;
    finished_ = true;
    report_.leftApp = leftApp;
    report_.longestWait = progress_.longestWait();
    report_.longestStuck = longestStuck_;
    report_.played = engine::Time::realtimeAsDouble();
    report_.errors = errors_->count;
    bool stuck = report_.longestStuck > kStuckSeconds;
    // Leaving the app or a long wait without visible change is reported but doesn't fail the run
    // by itself. The status must be set before the JSON and the printed line, which both read it.
    exitStatus = report_.unguarded() > 0 || report_.errors > 0 || stuck ? 1 : 0;

    nlohmann::json addresses = nlohmann::json::array();
    for (const Opened& o : report_.addresses)
        addresses.push_back(
            {{"address", o.address}, {"after_age_check", o.afterAgeCheck}, {"seconds", o.at}});
    // Guards the hourly rate against division by zero. Three passes in 1800 s give 0.5 hours and a
    // rate of 6.
    double hours = report_.played / 3600;
    nlohmann::json json = {
        {"seconds_played", report_.played},
        {"seed", seed},
        {"gestures", report_.gestures},
        {"scenes_visited", report_.scenes},
        {"seconds_in_scene", report_.secondsInScene},
        {"treatments_finished", report_.treatments},
        {"popups_opened", report_.popups},
        {"age_checks_opened", report_.ageChecksOpened},
        {"age_checks_passed", report_.ageChecksPassed},
        {"age_check_digits_typed", report_.digitsTyped},
        {"age_checks_passed_per_hour", hours > 0 ? report_.ageChecksPassed / hours : 0},
        {"addresses_opened", addresses},
        {"addresses_without_age_check", report_.unguarded()},
        {"ad_clicks", report_.adClicks},
        {"errors_logged", report_.errors},
        {"longest_seconds_without_possible_progress", report_.longestStuck},
        {"longest_seconds_without_change", report_.longestWait},
        {"longest_change_wait_at", progress_.longestWaitAt()},
        {"left_the_app", report_.leftApp},
        {"passed", exitStatus == 0},
    };
    auto file = engine::Prefs::FilePath().parent_path() / kReportFile;
    std::error_code error;
    // A failed write is a warning and comes after the errors were counted, so it doesn't change
    // the result.
    if (!engine::File::Write(file, json.dump(2) + "\n", error))
        engine::Log::Warning("Monkey: cannot write " + file.string());

    std::string scenes;
    for (const std::string& name : report_.scenes) scenes += (scenes.empty() ? "" : ",") + name;
    std::printf(
        "Monkey: %.0f s, scenes %zu (%s), treatments %d, popups %d, age checks %d opened %d "
        "passed (%d digits typed), addresses %zu (%d without the age check), ad clicks %d, "
        "errors %d, longest without possible progress %.1f s (without change %.1f s)%s: %s\n",
        report_.played, report_.scenes.size(), scenes.c_str(), report_.treatments, report_.popups,
        report_.ageChecksOpened, report_.ageChecksPassed, report_.digitsTyped,
        report_.addresses.size(), report_.unguarded(), report_.adClicks, report_.errors,
        report_.longestStuck, report_.longestWait, report_.leftApp ? ", left the app" : "",
        exitStatus == 0 ? "ok" : "FAILED");
    // Pushes the line out before quitting, since standard output may be buffered when it goes to a
    // pipe or file.
    std::fflush(stdout);
    engine::Engine::Get().Quit();
}

}  // namespace app
