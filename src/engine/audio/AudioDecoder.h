#pragma once
// Turns a WAV (linear PCM or float) or Ogg Vorbis file into float samples at the file's own
// rate; the mixer resamples while it plays.
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedAudio {
    std::vector<float> samples;  // interleaved
    int channels = 0;            // 1 or 2: more are cut to the first two
    int frequency = 0;
};

class AudioDecoder {
public:
    // The format is told by the file's first bytes, not its name. None, with a warning that
    // names the file, when the bytes hold no sound.
    static std::optional<DecodedAudio> Decode(std::string_view file, std::string_view bytes);

    static bool IsVorbis(std::string_view bytes) { return bytes.substr(0, 4) == "OggS"; }
    // The channels and rate of a Vorbis stream from its headers alone, without its samples; none,
    // with the warning Decode gives, when the headers are broken.
    static std::optional<DecodedAudio> ReadVorbisFormat(std::string_view file,
                                                        std::string_view bytes);
};

}  // namespace engine
