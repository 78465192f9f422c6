#pragma once
// The on-screen log: the last lines of the engine log in their level's colour, newest at the
// bottom, scrolled by dragging, filtered by level and by a line's "[Class.Operation]" tag (tap a
// line to keep only its tag), and paused to read while the log runs on.
#include <memory>
#include <string>
#include <vector>

#include "DebugLog.h"
#include "DebugPanel.h"

namespace Quillomar {

class DebugConsole : public DebugPanel {
public:
    explicit DebugConsole(std::shared_ptr<const DebugLog> log);
    std::string_view title() const override { return "Log"; }

    struct Filter {
        engine::LogLevel minimum = engine::LogLevel::Info;
        std::string tag;  // empty: every tag
        bool Accepts(const DebugLog::Line& line) const;
    };
    const Filter& filter() const { return filter_; }
    void SetFilter(Filter filter);
    bool paused() const { return paused_; }
    void SetPaused(bool paused);
    // The lines that pass the filter, as the panel shows them (frozen while paused).
    const std::vector<DebugLog::Line>& shown();

    void Dragged(float pixels) override;

protected:
    void DrawContent(const engine::Rect& area) override;
    void Tapped(engine::Vector2 point) override;

private:
    void DrawControls(const engine::Rect& row);
    void DrawLines(const engine::Rect& area);
    float lineHeight() const;

    std::shared_ptr<const DebugLog> log_;
    Filter filter_;
    bool paused_ = false;
    uint64_t seenVersion_ = ~uint64_t{0};
    std::vector<DebugLog::Line> all_;    // as last read; frozen while paused
    std::vector<DebugLog::Line> shown_;  // those of all_ that pass the filter
    bool refilter_ = false;
    float scroll_ = 0;  // pixels above the newest line
    // Where each line drawn last frame sits, for picking a tag by tapping it.
    std::vector<std::pair<engine::Rect, size_t>> drawnLines_;
};

}  // namespace Quillomar
