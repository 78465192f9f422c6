#pragma once
// Waveforms of a phase counted in cycles, and the accumulator that keeps a sweeping pitch
// continuous.
#include <cmath>

namespace soundgen {

constexpr double kTau = 6.283185307179586;

inline double Sine(double phase) {
    return std::sin(kTau * phase);
}

inline double Triangle(double phase) {
    double p = phase + 0.25;
    return 1 - 4 * std::abs(p - std::floor(p) - 0.5);
}

// A square with rounded edges: 0 is a sine, higher values buzz more. Never a hard edge, so
// the high end stays soft.
inline double SoftSquare(double phase, double hardness) {
    if (hardness <= 0) return Sine(phase);
    return std::tanh(hardness * Sine(phase)) / std::tanh(hardness);
}

struct Phase {
    double cycles = 0;
    // The phase for this sample, then one sample on at `hz`.
    double Next(double hz, int rate) {
        double now = cycles;
        cycles += hz / rate;
        return now;
    }
};

}  // namespace soundgen
