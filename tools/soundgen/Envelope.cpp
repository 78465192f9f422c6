#include "Envelope.h"

#include <cmath>
#include <numbers>

namespace soundgen {

double Envelope::Held(double t) const {
    if (t < 0) return 0;
    if (t < attack_) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack_);
    return sustain_ + (1 - sustain_) * std::exp(-(t - attack_) / decay_);
}

double Envelope::Level(double t, double gate) const {
    if (t < gate) return Held(t);
    double x = (t - gate) / release_;
    if (x >= 1) return 0;
    // The held curve goes on decaying under the release, so a ringing note fades naturally.
    return Held(t) * (0.5 + 0.5 * std::cos(std::numbers::pi * x));
}

}  // namespace soundgen
