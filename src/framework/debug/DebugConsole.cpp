/*
 * Shows a filtered copy of the shared log and turns taps and drags into changes of filter and
 * scroll. Each draw goes through shown(), which copies the log into all_ when there is something
 * new and then picks shown_ from it, so setters only record what changed. DrawLines also notes
 * where each row landed, and Tapped reads those rectangles, so a tap refers to the last drawn
 * frame.
 */
#include "DebugConsole.h"

#include <algorithm>
#include <iterator>

namespace Quillomar {

using engine::Color;
using engine::LogLevel;
using engine::Rect;

namespace {
Color LevelColor(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return Color::Hex(0xFFD54F);
        case LogLevel::Error:
            return Color::Hex(0xFF6B6B);
        default:
            return DebugPanel::kText;
    }
}
}  // namespace

DebugConsole::DebugConsole(std::shared_ptr<const DebugLog> log) : log_(std::move(log)) {}

bool DebugConsole::Filter::Accepts(const DebugLog::Line& line) const {
    if (int(line.level) < int(minimum)) return false;
    return tag.empty() || DebugLog::Tag(line.text) == tag;
}

// The scroll counts pixels over the filtered rows, so an old offset would land on unrelated lines;
// a new filter starts at the newest line.
void DebugConsole::SetFilter(Filter filter) {
    filter_ = std::move(filter);
    refilter_ = true;
    scroll_ = 0;
}

void DebugConsole::SetPaused(bool paused) {
    paused_ = paused;
    if (!paused) scroll_ = 0;
}

// While paused the log is not read, yet a new filter still applies, to the frozen all_.
const std::vector<DebugLog::Line>& DebugConsole::shown() {
    bool fresh = !paused_ && log_->version() != seenVersion_;
    if (fresh) {
        // The version is taken before the lines. A line written between the two calls is copied
        // now and merely causes another copy next time; in the other order it would count as seen
        // while absent.
        seenVersion_ = log_->version();
        all_ = log_->Lines();
    }
    if (!fresh && !refilter_) return shown_;
    refilter_ = false;
    shown_.clear();
    std::copy_if(all_.begin(), all_.end(), std::back_inserter(shown_),
                 [this](const DebugLog::Line& line) { return filter_.Accepts(line); });
    return shown_;
}

void DebugConsole::Dragged(float pixels) {
    float most = std::max(0.0f, float(shown().size()) * lineHeight());
    scroll_ = std::clamp(scroll_ + pixels, 0.0f, most);
}

float DebugConsole::lineHeight() const {
    return TextSize() * 1.25f;
}

void DebugConsole::DrawContent(const Rect& area) {
    float row = TextSize() * 1.8f;
    DrawControls({area.x, area.yMax() - row, area.width, row});
    DrawLines({area.x, area.y, area.width, area.height - row});
}

void DebugConsole::DrawControls(const Rect& row) {
    auto level = [this](LogLevel minimum) {
        // The tag is read when the button is tapped, so changing the level keeps the tag in force.
        return [this, minimum] { SetFilter({minimum, filter_.tag}); };
    };
    float x = row.x + TextSize() / 2;
    x = ButtonAt(x, row, "All", level(LogLevel::Info), filter_.minimum == LogLevel::Info);
    x = ButtonAt(x, row, "Warn", level(LogLevel::Warning), filter_.minimum == LogLevel::Warning);
    x = ButtonAt(x, row, "Error", level(LogLevel::Error), filter_.minimum == LogLevel::Error);
    x = ButtonAt(
        x, row, paused_ ? "Paused" : "Live", [this] { SetPaused(!paused_); }, paused_);
    if (!filter_.tag.empty())
        ButtonAt(
            x, row, filter_.tag + " x",
            [this] {
                SetFilter({filter_.minimum, ""});
            },
            true);
}

// Newest at the bottom; the scroll lifts older lines into view.
void DebugConsole::DrawLines(const Rect& area) {
    drawnLines_.clear();
    const auto& lines = shown();
    float step = lineHeight();
    // With text size 16 a row is 20 high. Scrolled by 50, the newest row starts at 4 - 50 = -46
    // from the bottom edge; it and the next lie wholly below and are skipped, and the third, at
    // -6, is drawn cut by the panel's clip.
    float y = area.y + TextSize() / 4 - scroll_;
    for (size_t i = lines.size(); i-- > 0 && y + step <= area.yMax(); y += step) {
        if (y + step < area.y) continue;
        Rect box{area.x + TextSize() / 2, y, area.width - TextSize(), step};
        Label(lines[i].text, box, LevelColor(lines[i].level));
        drawnLines_.push_back({box, i});
    }
}

void DebugConsole::Tapped(engine::Vector2 point) {
    for (auto& [box, index] : drawnLines_) {
        if (!box.Contains(point) || index >= shown_.size()) continue;
        std::string_view tag = DebugLog::Tag(shown_[index].text);
        if (!tag.empty()) SetFilter({filter_.minimum, std::string(tag)});
        return;
    }
}

}  // namespace Quillomar
