#pragma once
// A resonant band-pass (a state-variable filter in its trapezoidal form), stable while its
// centre moves every sample: the body of brush, scrape and suction textures.
namespace soundgen {

class BandPass {
public:
    BandPass(double hz, double q, int rate) : rate_(rate) { Set(hz, q); }

    void Set(double hz, double q);
    // Unity gain at the centre, whatever the resonance.
    float Process(float x);

private:
    int rate_;
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double s1_ = 0, s2_ = 0;
};

}  // namespace soundgen
