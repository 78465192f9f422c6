/*
 * Smooths samples by moving a running value part of the way to each one; high-pass output is the
 * remainder.
 */
#include "OnePole.h"

#include <cmath>

#include "Oscillators.h"

namespace soundgen {

void OnePole::SetCutoff(double hz) {
    // At most 1 for a positive cutoff, so low_ never overshoots x.
    coefficient_ = float(1 - std::exp(-kTau * hz / rate_));
}

float OnePole::Process(float x) {
    low_ += coefficient_ * (x - low_);
    return mode_ == Mode::LowPass ? low_ : x - low_;
}

void OnePole::Apply(Buffer& buffer, Mode mode, double hz, int rate) {
    OnePole filter(mode, hz, rate);
    for (float& s : buffer) s = filter.Process(s);
}

}  // namespace soundgen
