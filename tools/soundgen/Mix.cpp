/*
 * Adds voices into a buffer, runs effects over whole clips, and fades clip ends, all in place on
 * the caller's samples. Loops are treated as circular both when voices are added and when effects
 * run, which is what hides the seam.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

void Mix(Buffer& out, const Buffer& voice, long start, float gain, bool wrap) {
    const long size = long(out.size());
    if (size == 0) return;
    for (long i = 0; i < long(voice.size()); ++i) {
        long at = start + i;
        if (wrap) {
            at %= size;
            // The remainder keeps the sign of a negative start: frame -3 of a 10-frame loop gives
            // -3, then 7.
            if (at < 0) at += size;
        } else if (at < 0 || at >= size) {
            continue;
        }
        out[at] += gain * voice[i];
    }
}

void ProcessLoopable(Sound& sound, const std::function<void(std::vector<Buffer>&)>& process) {
    if (!sound.loop) {
        process(sound.channels);
        return;
    }
    // Enough repeats for the longest reverb tail to settle (about 4 s).
    const int frames = sound.frames();
    // A 30 s loop is tiled twice, a 1.5 s one four times, so at least 4 s always run before the
    // period that is kept.
    const int periods = 1 + int(std::ceil(4.0 / sound.seconds()));
    std::vector<Buffer> tiled;
    for (const Buffer& channel : sound.channels) {
        Buffer& t = tiled.emplace_back();
        t.reserve(size_t(frames) * periods);
        for (int p = 0; p < periods; ++p) t.insert(t.end(), channel.begin(), channel.end());
    }
    process(tiled);
    sound.channels.clear();
    // Counts back from the end, so `process` must leave at least one period in each channel.
    for (const Buffer& t : tiled) sound.channels.emplace_back(t.end() - frames, t.end());
}

void FadeEnds(Sound& sound, double fadeIn, double fadeOut) {
    const int frames = sound.frames();
    const int in = std::min(frames, Frames(fadeIn, sound.rate));
    const int out = std::min(frames, Frames(fadeOut, sound.rate));
    auto curve = [](double x) { return float(0.5 - 0.5 * std::cos(std::numbers::pi * x)); };
    for (Buffer& channel : sound.channels) {
        for (int i = 0; i < in; ++i) channel[i] *= curve(double(i) / in);
        // Runs backwards from the last sample, which is multiplied by zero. In a clip shorter than
        // both fades together the two overlap and multiply.
        for (int i = 0; i < out; ++i) channel[frames - 1 - i] *= curve(double(i) / out);
    }
}

}  // namespace soundgen
