#include "Mastering.h"

#include <algorithm>
#include <cmath>

#include "Loudness.h"
#include "Mix.h"
#include "OnePole.h"

namespace soundgen {
namespace {

// How far the limiter may be driven past the ceiling, and where its soft knee starts below it.
constexpr double kLimitDb = 2;
constexpr double kKneeDb = 4;
constexpr double kLeadIn = 0.01;

double Gain(double db) {
    return std::pow(10.0, db / 20);
}

// Untouched below the knee, then bending smoothly towards the ceiling, which it never reaches.
float SoftLimit(float x) {
    static const float ceiling = float(Gain(kCeilingDb)), knee = float(Gain(kCeilingDb - kKneeDb));
    float level = std::abs(x);
    if (level <= knee) return x;
    float bent = knee + (ceiling - knee) * std::tanh((level - knee) / (ceiling - knee));
    return std::copysign(bent, x);
}

}  // namespace

double PeakDb(const Sound& sound) {
    float peak = 0;
    for (const Buffer& channel : sound.channels)
        for (float s : channel) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(std::max(peak, 1e-9f));
}

void Scale(Sound& sound, double db) {
    const float gain = float(Gain(db));
    for (Buffer& channel : sound.channels)
        for (float& s : channel) s *= gain;
}

void Master(Sound& sound) {
    ProcessLoopable(sound, [&](std::vector<Buffer>& channels) {
        for (Buffer& channel : channels)
            OnePole::Apply(channel, OnePole::Mode::HighPass, 35, sound.rate);
    });
    if (!sound.loop) {
        FadeEnds(sound, 0.002, 0.02);
        // A moment of silence first: the codec smears a sharp attack a little backwards in
        // time, and this keeps the smear from sounding at the very first sample.
        for (Buffer& channel : sound.channels)
            channel.insert(channel.begin(), Frames(kLeadIn, sound.rate), 0.0f);
    }
    double toTarget =
        sound.loudness - Loudness::MaxMomentary(sound.channels, sound.rate, sound.loop);
    double toCeiling = kCeilingDb - PeakDb(sound);
    Scale(sound, std::min(toTarget, toCeiling + kLimitDb));
    for (Buffer& channel : sound.channels)
        for (float& s : channel) s = SoftLimit(s);
}

}  // namespace soundgen
