#pragma once
// The program's one shared random generator; `--seed` and the tests fix it.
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
