/*
 * Keeps a sliding window of frame times and draws it as a graph above three lines of figures.
 * Record maintains the running total spanned_ alongside the queue, and the average is taken from
 * it without another pass.
 */
#include "FrameTiming.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Routines.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Format.h"
#include "platform/ProcessStats.h"

namespace Quillomar {

using engine::Color;
using engine::Graphics;
using engine::Rect;

namespace {
// Bars reach full height here, so longer stalls show by their width alone.
constexpr double kGraphTopMs = 50;
constexpr double kTargetMs[] = {1000.0 / 60, 1000.0 / 30};
}  // namespace

void FrameTiming::Record(double milliseconds) {
    frames_.push_back(milliseconds);
    spanned_ += milliseconds;
    // The oldest frame stays until the others fill the window by themselves. Frames of 2000, 2000,
    // 1500 and 2000 ms lose only the first, leaving 5500. A single 6000 ms stall pushes out
    // everything before it and stays.
    while (frames_.size() > 1 && spanned_ - frames_.front() >= kWindowSeconds * 1000) {
        spanned_ -= frames_.front();
        frames_.pop_front();
    }
}

double FrameTiming::slowest() const {
    return frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end());
}

void FrameTiming::DrawContent(const Rect& area) {
    float text = TextSize() * 1.3f;
    // The figures take three rows at the bottom, and the graph gets the height above them.
    float countsHeight = text * 3;
    DrawCounts({area.x, area.y, area.width, countsHeight});
    float pad = TextSize() / 2;
    DrawGraph({area.x + pad, area.y + countsHeight + pad, area.width - 2 * pad,
               area.height - countsHeight - 2 * pad});
}

// Newest frame at the right; each frame as wide as its share of the window, so a stall shows
// as a wide bar.
void FrameTiming::DrawGraph(const Rect& area) const {
    Graphics::FillRect({.rect = area}, {0, 0, 0, 0.35f});
    auto heightOf = [&](double ms) { return float(std::min(ms, kGraphTopMs) / kGraphTopMs); };
    double perMs = area.width / (kWindowSeconds * 1000);
    float x = area.xMax();
    for (auto it = frames_.rbegin(); it != frames_.rend() && x > area.x; ++it) {
        // In a graph 500 wide a millisecond is 0.1 pixel, so a 300 ms stall is 30 wide. Very short
        // frames still get one pixel, and the loop stops once the left edge is reached.
        float width = std::max(1.0f, float(*it * perMs));
        // Green up to the 60 fps time, yellow beyond it, red beyond the 30 fps time: 16, 20 and 40
        // ms give one of each.
        Color color = *it > kTargetMs[1]   ? Color::Hex(0xFF6B6B)
                      : *it > kTargetMs[0] ? Color::Hex(0xFFD54F)
                                           : Color::Hex(0x6FCF97);
        x -= width;
        Graphics::FillRect({.rect = {x, area.y, width, area.height * heightOf(*it)}}, color);
    }
    // Drawn after the bars so that tall ones don't hide the target lines.
    for (double target : kTargetMs) {
        float y = area.y + area.height * heightOf(target);
        Graphics::FillRect({.rect = {area.x, y, area.width, 1.5f}}, kDim);
        Label(engine::Format("{0:F1} ms", target), {area.x + 4, y, area.width, TextSize()}, kDim);
    }
}

void FrameTiming::DrawCounts(const Rect& area) const {
    // The rate comes from the average time: frames of 10 and 30 ms average 20 ms, hence 50 fps,
    // not the 67 that averaging their separate rates would give. With no frames both figures are
    // 0.
    double average = frames_.empty() ? 0 : spanned_ / double(frames_.size());
    std::string lines[] = {
        engine::Format("frame {0:F1} ms avg, slowest {1:F1} ms, {2:F0} fps", average, slowest(),
                       average > 0 ? 1000 / average : 0),
        engine::Format("objects {0}, tweens {1}, routines {2}, voices {3}",
                       engine::World::Get().objectCount(), engine::TweenManager::Get().count(),
                       engine::Routines::Get().count(), engine::Audio::activeVoiceCount()),
        engine::Format("resident {0:F1} MB", platform::ProcessStats::ResidentKB() / 1024.0),
    };
    float step = area.height / float(std::size(lines));
    // Y grows upwards, so the first line starts at the top and the rest step down.
    float y = area.yMax() - step;
    for (const auto& line : lines) {
        Label(line, {area.x + TextSize() / 2, y, area.width, step}, kText);
        y -= step;
    }
}

}  // namespace Quillomar
