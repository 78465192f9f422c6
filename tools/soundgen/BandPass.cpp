/*
 * Set turns centre and resonance into coefficients; Process carries s1_ and s2_ between samples.
 */
#include "BandPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

void BandPass::Set(double hz, double q) {
    // Capped because tan blows up at half the rate: at 22050 the ceiling is 9922.5 Hz.
    double g = std::tan(std::numbers::pi * std::min(hz, 0.45 * rate_) / rate_);
    k_ = 1 / q;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float BandPass::Process(float x) {
    double v3 = x - s2_;
    double v1 = a1_ * s1_ + a2_ * v3;
    double v2 = s2_ + a2_ * s1_ + a3_ * v3;
    s1_ = 2 * v1 - s1_;
    s2_ = 2 * v2 - s2_;
    return float(k_ * v1);
}

}  // namespace soundgen
