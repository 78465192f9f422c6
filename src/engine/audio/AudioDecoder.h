#pragma once
// Turns a WAV (linear PCM or float) or Ogg Vorbis file into float samples at the file's own
// rate; the mixer resamples while it plays.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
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

    struct Format {
        int channels = 0;  // 1 or 2, as decoded
        int frequency = 0;
        int64_t frames = 0;
    };
    // A Vorbis stream's format and length from its headers and its last page alone; none, with
    // nothing logged, when they do not tell (Decode then says why).
    static std::optional<Format> ReadVorbisFormat(std::string_view bytes);
    // Decodes a stream of that format into `out` (room for all its frames), telling `progress`
    // how many frames are done after each block; stops early, quietly, once `stop` is set. False,
    // with a warning that names the file, when the data is damaged.
    static bool DecodeVorbis(std::string_view file, std::string_view bytes, const Format& format,
                             float* out, const std::function<void(int64_t)>& progress,
                             const std::atomic<bool>& stop);

    // A Vorbis stream read from its start, a block at a time; the bytes must outlive it.
    class VorbisReader {
    public:
        explicit VorbisReader(std::string_view bytes);
        ~VorbisReader();
        VorbisReader(const VorbisReader&) = delete;
        VorbisReader& operator=(const VorbisReader&) = delete;

        // False when the bytes are no Vorbis stream.
        bool open() const;
        int channels() const;  // 1 or 2: more are cut to the first two
        int frequency() const;

        // Up to `frames` frames, planar (`channels()` arrays of `frames`), valid until the next
        // read; no frames at the end, and an error when the data is damaged.
        struct Block {
            float** pcm = nullptr;
            long frames = 0;
            const char* error = nullptr;
        };
        Block Read(long frames);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };
};

}  // namespace engine
