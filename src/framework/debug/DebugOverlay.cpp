/*
 * Runs the debug overlay: once per frame it records timing, watches for the opening gesture, lays
 * out the panels and passes pointer input to them. The layout in placed_ is shared by drawing, hit
 * testing and input, so a panel can be touched only where it was placed. Panels added from outside
 * are held as plain pointers and must be removed before they are destroyed.
 */
#include "DebugOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"

namespace Quillomar {

using engine::Graphics;
using engine::Rect;
using engine::Vector2;

namespace {
// The row of switches along the top: which panels show, and closing.
class OverlayBar : public DebugPanel {
public:
    explicit OverlayBar(DebugOverlay& overlay) : overlay_(overlay) {}
    std::string_view title() const override { return "Debug"; }

protected:
    void DrawContent(const Rect& area) override {
        float x = area.x + TextSize() / 2;
        DebugOverlay& o = overlay_;
        x = ButtonAt(
            x, area, "Log", [&o] { o.ShowLog(!o.showingLog()); }, o.isOpen() && o.showingLog());
        x = ButtonAt(
            x, area, "Timing", [&o] { o.ShowTiming(!o.showingTiming()); },
            o.isOpen() && o.showingTiming());
        if (AdsManager* ads = AdsManager::Instance()) {
            bool shown = ads->isDebuggerActive();
            x = ButtonAt(
                x, area, "Ads",
                [shown] {
                    // The manager is looked up again when the action runs, while the choice
                    // between hiding and showing follows the state the button was drawn with.
                    if (AdsManager* manager = AdsManager::Instance())
                        shown ? manager->HideDebugger() : manager->ShowDebugger();
                },
                shown);
        }
        ButtonAt(x, area, "Close", [&o] {
            o.Close();
            // The ads panel is one of the extra panels, which Place shows regardless of open_, so
            // closing has to hide it separately.
            if (AdsManager* manager = AdsManager::Instance()) manager->HideDebugger();
        });
    }

private:
    DebugOverlay& overlay_;
};
}  // namespace

DebugOverlay& DebugOverlay::Ensure() {
    if (DebugOverlay* overlay = Instance()) return *overlay;
    auto* go = engine::GameObject::Create("DebugOverlay");
    engine::DontDestroyOnLoad(go);
    return *go->AddComponent<DebugOverlay>();
}

void DebugOverlay::Awake() {
    Singleton::Awake();
    log_ = std::make_shared<DebugLog>();
    console_ = std::make_unique<DebugConsole>(log_);
    bar_ = std::make_unique<OverlayBar>(*this);
    engine::Log::AddSink(log_);
    layer_ = std::make_unique<engine::ScreenLayer>(
        [this] { Draw(); }, [this](Vector2 point) { return Covers(point); }, kSortOrder);
}

void DebugOverlay::OnDestroy() {
    // The layer's callbacks capture this object, so the layer goes first, before the panels they
    // reach.
    layer_.reset();
    if (log_) engine::Log::RemoveSink(log_);
}

void DebugOverlay::Open() {
    open_ = true;
}

void DebugOverlay::Close() {
    open_ = false;
}

void DebugOverlay::Toggle() {
    open_ = !open_;
}

void DebugOverlay::AddPanel(DebugPanel* panel) {
    if (std::find(extraPanels_.begin(), extraPanels_.end(), panel) == extraPanels_.end())
        extraPanels_.push_back(panel);
}

void DebugOverlay::RemovePanel(DebugPanel* panel) {
    std::erase(extraPanels_, panel);
    // The current layout also holds the pointer, and a draw or hit test before the next Place
    // would still use it.
    std::erase_if(placed_, [panel](const auto& placed) { return placed.first == panel; });
}

Rect DebugOverlay::GestureArea() {
    Vector2 view = Graphics::viewSize();
    // A square at the top centre, 8% of the view height but at least 48: a height of 1000 gives
    // 80, while 400 would give 32 and is raised to 48.
    float side = std::max(48.0f, view.y * 0.08f);
    return {(view.x - side) / 2, view.y - side, side, side};
}

// The order matters: the gesture may change what is visible, Place turns that into rectangles, and
// only then is the pointer tested against them.
void DebugOverlay::Update() {
    RecordFrame();
    WatchGesture();
    Place();
    layer_->SetUp(visible());
    HandlePointer();
}

void DebugOverlay::RecordFrame() {
    auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor to measure from, so it only sets the starting time.
    if (lastFrame_)
        timing_.Record(std::chrono::duration<double, std::milli>(now - *lastFrame_).count());
    lastFrame_ = now;
}

void DebugOverlay::WatchGesture() {
    if (!gestureEnabled) return;
    if (engine::Input::GetKeyDown(engine::Key::F12)) Toggle();
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (!GestureArea().Contains(engine::Input::mousePosition().xy())) return;
    double now = engine::Time::realtimeAsDouble();
    // The list is a sliding window. The tap just added has age 0, so the trimming stops at it at
    // the latest and front() always has an element.
    gestureTaps_.push_back(now);
    while (now - gestureTaps_.front() > kGestureSeconds) gestureTaps_.pop_front();
    if (int(gestureTaps_.size()) < kGestureTaps) return;
    // Cleared so that the next toggle needs a full set of new taps, not just one more.
    gestureTaps_.clear();
    Toggle();
}

// The bar along the top; the log down the left; timing over the extra panels on the right.
void DebugOverlay::Place() {
    placed_.clear();
    if (!visible()) return;
    Vector2 view = Graphics::viewSize();
    float bar = DebugPanel::TextSize() * 1.9f;
    float top = view.y - bar;
    float bottom = view.y * 0.1f;
    placed_.push_back({bar_.get(), {view.x * 0.3f, top, view.x * 0.4f, bar}});
    // In a view 1000 wide the log ends at 500 and the right column starts at 510 with a width of
    // 490.
    float split = view.x * 0.5f, gap = view.x * 0.01f;
    if (open_ && showLog_)
        placed_.push_back({console_.get(), {0, bottom, split, top - gap - bottom}});
    float right = split + gap, width = view.x - right;
    float y = top - gap;
    if (open_ && showTiming_) {
        float height = view.y * 0.28f;
        placed_.push_back({&timing_, {right, y - height, width, height}});
        y -= height + gap;
    }
    if (extraPanels_.empty()) return;
    // The extra panels share the height left under the timing panel. With 400 left and two panels
    // each gets 200, of which the gap is taken off the drawn height. The return above keeps this
    // from dividing by zero.
    float each = (y - bottom) / float(extraPanels_.size());
    for (DebugPanel* panel : extraPanels_) {
        placed_.push_back({panel, {right, y - each, width, each - gap}});
        y -= each;
    }
}

void DebugOverlay::HandlePointer() {
    if (!layer_->up()) return;
    if (auto tap = layer_->TakeTap()) {
        float moved = std::hypot(tap->up.x - tap->down.x, tap->up.y - tap->down.y);
        DebugPanel* panel = PanelAt(tap->down);
        // Movement shorter than the text size still counts as a tap. The panel is the one under
        // the press, but it receives the point of release.
        if (panel && moved < DebugPanel::TextSize()) panel->Tap(tap->up);
    }
    auto pressed = layer_->pressedAt();
    Vector2 at = engine::Input::mousePosition().xy();
    if (!pressed || !engine::Input::GetMouseButton(0)) {
        dragAt_.reset();
        return;
    }
    // Dragging stays with the panel where the press began, even when the pointer leaves it. The
    // first frame of a press has no earlier position, so it only records one and nothing jumps.
    if (DebugPanel* panel = PanelAt(*pressed); panel && dragAt_) panel->Dragged(at.y - dragAt_->y);
    dragAt_ = at;
}

void DebugOverlay::Draw() {
    DebugLog::Quiet quiet;
    for (auto& [panel, rect] : placed_) panel->Draw(rect);
}

bool DebugOverlay::Covers(Vector2 point) const {
    return PanelAt(point) != nullptr;
}

DebugPanel* DebugOverlay::PanelAt(Vector2 point) const {
    // Where rectangles overlap, the panel placed first wins, and the bar is placed before the
    // others.
    for (auto& [panel, rect] : placed_)
        if (rect.Contains(point)) return panel;
    return nullptr;
}

}  // namespace Quillomar
