#include "Noise.h"

namespace soundgen {

double Noise::Uniform() {
    // splitmix64: tiny, and its output does not depend on the platform's library.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) / double(1ull << 53);
}

Buffer Noise::Block(int frames) {
    Buffer block(frames);
    for (float& s : block) s = White();
    return block;
}

}  // namespace soundgen
