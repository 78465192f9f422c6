#pragma once
// The program's one random generator. Our own generator and range mapping (xoshiro256**,
// seeded through splitmix64) rather than std distributions, so a seed gives the same numbers
// with every standard library.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // In [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // In [min, maxInclusive].
    static float Range(float min, float maxInclusive);
    // In [0, 1], both ends included.
    static float Value();
    static uint64_t Next();
};

}  // namespace engine
