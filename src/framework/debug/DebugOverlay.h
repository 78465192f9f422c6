#pragma once
// The debug overlay of development builds: the on-screen log and frame timing, plus the panels
// other tools add (the ads panel), drawn above everything. It only watches: the game runs the
// same with it open or closed, and while it is closed it draws nothing and takes no press.
// While open it takes the presses on its panels alone.
//
// `--debug` opens it at launch; where `gestureEnabled` is set, F12 or kGestureTaps quick taps in
// the middle of the top edge open and close it (the corners hold the game's own buttons).
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "DebugConsole.h"
#include "DebugLog.h"
#include "FrameTiming.h"
#include "engine/ui/ScreenLayer.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

class DebugOverlay : public Singleton<DebugOverlay, SingletonPolicy::FirstWinsDestroyDuplicates> {
public:
    static constexpr int kSortOrder = engine::ScreenLayer::kSortOrder + 1;
    static constexpr int kGestureTaps = 5;
    static constexpr double kGestureSeconds = 2;

    // The overlay, created closed on a persistent object when there is none.
    static DebugOverlay& Ensure();

    // Scene data.
    bool gestureEnabled = false;

    void Open();
    void Close();
    void Toggle();
    bool isOpen() const { return open_; }
    // Whether anything of it is on screen.
    bool visible() const { return open_ || !extraPanels_.empty(); }
    // A panel shown (open or not) while it is added, below the log and timing.
    void AddPanel(DebugPanel* panel);
    void RemovePanel(DebugPanel* panel);

    DebugConsole& console() { return *console_; }
    FrameTiming& timing() { return timing_; }
    // The screen rectangle of each panel drawn last frame.
    const std::vector<std::pair<DebugPanel*, engine::Rect>>& placed() const { return placed_; }
    // Where the hidden gesture's taps go.
    static engine::Rect GestureArea();

    void ShowLog(bool shown) { showLog_ = shown; }
    void ShowTiming(bool shown) { showTiming_ = shown; }
    bool showingLog() const { return showLog_; }
    bool showingTiming() const { return showTiming_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void RecordFrame();
    void WatchGesture();
    void HandlePointer();
    void Place();
    void Draw();
    bool Covers(engine::Vector2 point) const;
    DebugPanel* PanelAt(engine::Vector2 point) const;

    std::shared_ptr<DebugLog> log_;
    std::unique_ptr<DebugConsole> console_;
    FrameTiming timing_;
    std::unique_ptr<DebugPanel> bar_;
    std::vector<DebugPanel*> extraPanels_;
    std::unique_ptr<engine::ScreenLayer> layer_;
    std::vector<std::pair<DebugPanel*, engine::Rect>> placed_;
    bool open_ = false;
    bool showLog_ = true, showTiming_ = true;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    std::deque<double> gestureTaps_;  // real times
    std::optional<engine::Vector2> dragAt_;
};

}  // namespace Quillomar
