#pragma once
// Listening by measuring: decodes a written file back and measures what a player will hear.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace soundgen {

struct ClipStats {
    int channels = 0;
    int rate = 0;
    double seconds = 0;
    double peakDb = 0;
    double rmsDb = 0;
    double loudness = 0;  // see Loudness
    double dcDb = 0;      // the larger channel mean
    // A loop: how much harder its first frames are to predict from its last than usual (1 is
    // ordinary; see Inspect.cpp). A one-shot: its louder end frame, in dBFS.
    double seam = 0;
    uintmax_t bytes = 0;
};

class Inspect {
public:
    // `sections` as in Sound; 0 for a one-shot. None, with the reason in `error`, when the
    // file does not decode.
    static std::optional<ClipStats> File(const std::filesystem::path& path, int sections,
                                         std::string& error);
};

}  // namespace soundgen
