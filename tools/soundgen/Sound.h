#pragma once
// A generated clip: one or two channels of float samples, and how it is finished and encoded.
#include <string>
#include <vector>

namespace soundgen {

using Buffer = std::vector<float>;

struct Sound {
    std::string name;  // file name without ".ogg": the game's resource name
    int rate = 22050;
    std::vector<Buffer> channels;  // 1 (effects) or 2 (music), all the same length
    bool loop = false;             // plays end to start: processed periodically, never faded
    // A loop's seam is checked against this many evenly spaced points of the same kind: its
    // phrases for music, whose seam falls on a phrase's downbeat.
    int sections = 64;
    double loudness = -16;  // target, LUFS over the loudest 400 ms
    float quality = 0.4f;   // Vorbis VBR quality

    int frames() const { return channels.empty() ? 0 : int(channels[0].size()); }
    double seconds() const { return double(frames()) / rate; }
};

inline int Frames(double seconds, int rate) {
    return int(seconds * rate + 0.5);
}

// A silent mono clip to draw an effect into.
inline Sound MonoSound(std::string name, double seconds, int rate = 22050) {
    return {std::move(name), rate, {Buffer(Frames(seconds, rate), 0.0f)}};
}

}  // namespace soundgen
