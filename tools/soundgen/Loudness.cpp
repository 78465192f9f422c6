/*
 * Runs each channel through two weighting filters in series, adds the squared results into one
 * power curve, and slides a 400 ms window over it in 100 ms steps. The highest window mean, in
 * decibels, is the result. Prefix sums turn each window into one subtraction. The channels must
 * all be as long as the first.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Oscillators.h"

namespace soundgen {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The meters' head-related high shelf (+4 dB above about 1.5 kHz).
Biquad Shelf(int rate) {
    const double a = std::pow(10.0, 4.0 / 40), w = kTau * 1500 / rate;
    const double c = std::cos(w), alpha = std::sin(w) / (2 / std::sqrt(2.0)), r = std::sqrt(a);
    const double a0 = (a + 1) - (a - 1) * c + 2 * r * alpha;
    return {a * ((a + 1) + (a - 1) * c + 2 * r * alpha) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - 2 * r * alpha) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - 2 * r * alpha) / a0};
}

// ...and its low cut (below about 38 Hz).
Biquad LowCut(int rate) {
    const double w = kTau * 38 / rate, c = std::cos(w), alpha = std::sin(w) / (2 * 0.5);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

}  // namespace

double Loudness::MaxMomentary(const std::vector<Buffer>& channels, int rate, bool loop) {
    const size_t frames = channels.empty() ? 0 : channels[0].size();
    std::vector<double> power(frames, 0.0);
    for (const Buffer& channel : channels) {
        Biquad shelf = Shelf(rate), cut = LowCut(rate);
        // A loop is weighted once to settle the filters, then for real.
        for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
            for (size_t i = 0; i < frames; ++i) {
                double y = cut.Process(shelf.Process(channel[i]));
                if (pass == 1) power[i] += y * y;
            }
        }
    }
    const size_t window = size_t(0.4 * rate), step = size_t(0.1 * rate);
    std::vector<double> sum(2 * frames + 1, 0.0);  // prefix sums over the clip twice, for wraps
    for (size_t i = 0; i < 2 * frames; ++i) sum[i + 1] = sum[i] + power[i % frames];
    double loudest = 0;
    if (frames <= window) {
        // Divides by the whole window, not the clip's length: 100 ms of steady power reads as a
        // quarter of it, 6 dB less. A loop this short is counted once, not repeated.
        loudest = sum[frames] / window;
    } else {
        // A loop's windows may start anywhere up to its end, as the doubled sums cover the wrap; a
        // one-shot's must end inside the clip. One second at 44100 Hz gives 10 windows looped, 7
        // otherwise.
        const size_t last = loop ? frames : frames - window + 1;
        for (size_t start = 0; start < last; start += step)
            loudest = std::max(loudest, (sum[start + window] - sum[start]) / window);
    }
    // The floor keeps the logarithm finite: silence reads about -120.7.
    return -0.691 + 10 * std::log10(std::max(loudest, 1e-12));
}

}  // namespace soundgen
