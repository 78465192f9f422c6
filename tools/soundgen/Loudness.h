#pragma once
// How loud a clip sounds, in LUFS-like units: the K-weighted power (the weighting of loudness
// meters) of its loudest 400 ms. A clip shorter than that counts as 400 ms with silence
// around it, so a tap measures quieter than a tone of the same level, as it sounds.
#include <vector>

#include "Sound.h"

namespace soundgen {

class Loudness {
public:
    // A loop's windows run on across its seam.
    static double MaxMomentary(const std::vector<Buffer>& channels, int rate, bool loop);
};

}  // namespace soundgen
