#pragma once
// The gentlest filter: 6 dB per octave, for softening highs and removing rumble and DC.
#include "Sound.h"

namespace soundgen {

class OnePole {
public:
    enum class Mode { LowPass, HighPass };

    OnePole(Mode mode, double hz, int rate) : mode_(mode), rate_(rate) { SetCutoff(hz); }

    void SetCutoff(double hz);
    float Process(float x);

    // Filters a whole buffer once.
    static void Apply(Buffer& buffer, Mode mode, double hz, int rate);

private:
    Mode mode_;
    int rate_;
    float coefficient_ = 0;
    float low_ = 0;
};

}  // namespace soundgen
