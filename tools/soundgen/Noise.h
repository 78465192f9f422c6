#pragma once
// Seeded white noise: the same seed always gives the same sounds.
#include <cstdint>

#include "Sound.h"

namespace soundgen {

class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [-1, 1).
    float White() { return float(2 * Uniform() - 1); }
    Buffer Block(int frames);

private:
    uint64_t state_;
};

}  // namespace soundgen
