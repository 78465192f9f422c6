#pragma once
// Plays as a small child would, from the splash: random taps, bursts of taps, long presses,
// drags that may leave the screen, taps on popups and ads, the back key now and then, at a
// child's pace. It counts what really happens through the app's own events (scenes loaded,
// treatments ended, popups opened, age checks opened and passed, addresses handed to the
// system, ad clicks) and the longest wait without visible progress, prints one line, writes the
// report as JSON to the data folder and fails the run when an address opened without a passed
// age check, an error was logged or the screen offered no way on for a minute.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProgressWatch.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/util/Math.h"
#include "engine/util/RandomStream.h"
#include "framework/popups/Popup.h"
#include "game/session/Dentist.h"

namespace app {

class Monkey : public engine::Component {
public:
    static constexpr double kStuckSeconds = 60;
    static constexpr const char* kReportFile = "monkey_report.json";

    // Scene data: game seconds to play, and the seed of the child's own choices.
    double seconds = 60;
    uint64_t seed = 1;
    // False: it only watches and counts, while a test drives the input.
    bool plays = true;
    // 0 while running or after a clean run; non-zero after a failure.
    static inline int exitStatus = 0;

    struct Opened {
        std::string address;
        bool afterAgeCheck;
        double at;
    };
    struct Report {
        std::set<std::string> scenes;
        std::map<std::string, double> secondsInScene;
        int treatments = 0, popups = 0, ageChecksOpened = 0, ageChecksPassed = 0, adClicks = 0;
        int digitsTyped = 0;
        int errors = 0, gestures = 0;
        std::vector<Opened> addresses;
        double longestStuck = 0, longestWait = 0, played = 0;
        bool leftApp = false;
        int unguarded() const;
    };
    const Report& report() const { return report_; }
    // Ends the run: the line, the JSON report, the exit status. `leftApp`: the app quit first
    // (a grown-up answered the exit question).
    void Finish(bool leftApp = false);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    class ErrorCounter;

    engine::Routine Play();
    engine::Routine Gesture();
    engine::Routine Tap(engine::Vector2 at);
    engine::Routine Burst();
    engine::Routine LongPress();
    engine::Routine Drag();
    engine::Routine Back();
    engine::Vector2 Target();
    std::vector<engine::Vector2> WaysOn() const;
    engine::Vector2 Near(engine::Vector2 at, float radius);
    float Uniform(float low, float high);

    void Watch(engine::Scene* scene, engine::LoadSceneMode mode);
    void WatchPopup(Quillomar::Popup* popup);
    void WatchAgeCheck();
    void ListenToAgeCheck();
    void OnAgeCheckClosed() { listening_ = false; }
    void OnAgeCheckPassed();
    void OnPopupOpened(Quillomar::Popup* popup);
    void OnAddress(const std::string& address);
    void OnAdClicked() { ++report_.adClicks; }
    void OnDigitTyped() { ++report_.digitsTyped; }
    void OnGameState(game::Dentist::GameState state);
    bool BehindPassedCheck() const;

    engine::RandomStream random_;
    Report report_;
    ProgressWatch progress_;
    std::shared_ptr<ErrorCounter> errors_;
    std::vector<engine::Ref<Quillomar::Popup>> watched_;
    // Popups opened by a pass of the age check; what they open is behind it.
    std::vector<engine::Ref<Quillomar::Popup>> gated_;
    engine::Ref<Quillomar::Popup> ageCheck_;
    int64_t passFrame_ = -1;
    double lastWayOn_ = 0, longestStuck_ = 0, lastUpdate_ = 0;
    engine::Ref<engine::Component> session_;
    bool adsWatched_ = false;
    bool listening_ = false;
    bool finished_ = false;
};

}  // namespace app
