#include "RandomStream.h"

#include <algorithm>

namespace engine {

namespace {

constexpr uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomStream::RandomStream(uint64_t seed) : s_{} {
    for (uint64_t& word : s_) word = SplitMix64(seed);
}

uint64_t RandomStream::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint32_t RandomStream::Next32() {
    return uint32_t(Next() >> 32);
}

// Lemire's multiply-and-shift: unbiased, and it divides only in the rare rejection case.
uint32_t RandomStream::Below(uint32_t bound) {
    uint64_t m = uint64_t(Next32()) * bound;
    if (uint32_t(m) < bound) {
        const uint32_t threshold = uint32_t(-bound) % bound;
        while (uint32_t(m) < threshold) m = uint64_t(Next32()) * bound;
    }
    return uint32_t(m >> 32);
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint32_t span = uint32_t(int64_t(maxExclusive) - min);
    return int(int64_t(min) + Below(span));
}

float RandomStream::Value() {
    // 24 bits fit a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return float(Next() >> 40) / 16777215.0f;
}

double RandomStream::Fraction() {
    return double(Next() >> 11) * 0x1p-53;
}

float RandomStream::Range(float min, float maxInclusive) {
    // One operation a statement: clang contracts within an expression, and a fused
    // multiply-add would round differently from one platform to the next.
    const float span = maxInclusive - min;
    const float offset = span * Value();
    const float value = min + offset;
    // Rounding can step one ulp past an end.
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

}  // namespace engine
