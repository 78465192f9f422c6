#pragma once
// Frame timing: a graph of the last seconds of frame times against the 60 and 30 frames per
// second lines, the slowest frame among them, and what the engine holds now (objects, tweens,
// routines, voices, resident memory).
#include <deque>

#include "DebugPanel.h"

namespace Quillomar {

class FrameTiming : public DebugPanel {
public:
    static constexpr double kWindowSeconds = 5;
    std::string_view title() const override { return "Timing"; }

    // One frame's wall time, in milliseconds.
    void Record(double milliseconds);
    double slowest() const;
    size_t frames() const { return frames_.size(); }

protected:
    void DrawContent(const engine::Rect& area) override;

private:
    void DrawGraph(const engine::Rect& area) const;
    void DrawCounts(const engine::Rect& area) const;

    std::deque<double> frames_;  // oldest first, spanning at most kWindowSeconds
    double spanned_ = 0;
};

}  // namespace Quillomar
