#pragma once
// A small, soft room: parallel damped combs into all-passes, a slightly different set for each
// side so music opens up in stereo.
#include <array>
#include <vector>

#include "Sound.h"

namespace soundgen {

class Reverb {
public:
    // `size` from 0 to 1 sets the decay; `damping` from 0 to 1 how fast the tail loses its highs.
    Reverb(int rate, double size, double damping);

    // One dry sample in, the wet left and right out.
    std::array<float, 2> Process(float in);

    // Mixes `wet` of the room into the channels; a mono clip stays mono.
    static void Add(std::vector<Buffer>& channels, int rate, double wet, double size);

private:
    struct Comb {
        Buffer line;
        size_t at = 0;
        float store = 0;
        float Process(float in, float feedback, float damping);
    };
    struct AllPass {
        Buffer line;
        size_t at = 0;
        float Process(float in);
    };

    std::array<std::vector<Comb>, 2> combs_;
    std::array<std::vector<AllPass>, 2> allPasses_;
    float feedback_, damping_;
};

}  // namespace soundgen
