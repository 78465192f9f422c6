#pragma once
// A seeded stream of random numbers: our own generator and range mapping (xoshiro256**, seeded
// through splitmix64) rather than std distributions, so a seed gives the same numbers with every
// standard library. `Random` is the program's shared one; a player or a stand-in that must not
// disturb the game's draws keeps a stream of its own.
#include <cstdint>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0);
    // In [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // In [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // In [0, 1], both ends included.
    float Value();
    // In [0, 1), with 53 bits.
    double Fraction();
    uint64_t Next();

private:
    uint32_t Next32();
    uint32_t Below(uint32_t bound);

    uint64_t s_[4];
};

}  // namespace engine
