#include "AudioDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/util/Log.h"

namespace engine {

namespace {

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using Rw = std::unique_ptr<SDL_RWops, RwCloser>;

// Either a decoded sound or the reason there is none.
struct Result {
    std::optional<DecodedAudio> audio;
    std::string error;
};

Result Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

Result DecodeWav(SDL_RWops* rw) {
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(rw, 0, &spec, &raw, &bytes)) return Fail(SDL_GetError());
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
    const int channels = std::min<int>(spec.channels, 2);
    if (bytes == 0) return {DecodedAudio{{}, channels, spec.freq}, {}};
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, channels,
                          spec.freq) < 0)
        return Fail(SDL_GetError());
    std::vector<Uint8> buffer(size_t(bytes) * std::max(cvt.len_mult, 1));
    std::memcpy(buffer.data(), raw, bytes);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return Fail(SDL_GetError());
    size_t converted = cvt.needed ? size_t(cvt.len_cvt) : bytes;
    DecodedAudio audio{std::vector<float>(converted / sizeof(float)), channels, spec.freq};
    std::memcpy(audio.samples.data(), buffer.data(), audio.samples.size() * sizeof(float));
    return {std::move(audio), {}};
}

size_t VorbisRead(void* out, size_t size, size_t count, void* rw) {
    return SDL_RWread(static_cast<SDL_RWops*>(rw), out, size, count);
}
int VorbisSeek(void* rw, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, whence) < 0 ? -1 : 0;
}
long VorbisTell(void* rw) {
    return long(SDL_RWtell(static_cast<SDL_RWops*>(rw)));
}

// Through SDL_RWops rather than stdio, so packaged assets on Android read the same way.
Result DecodeOgg(SDL_RWops* rw) {
    OggVorbis_File file;
    ov_callbacks io{&VorbisRead, &VorbisSeek, nullptr, &VorbisTell};
    if (ov_open_callbacks(rw, &file, nullptr, 0, io) != 0) return Fail("not a Vorbis stream");
    std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&file, &ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = std::min(info->channels, 2);
    DecodedAudio audio{{}, channels, int(info->rate)};
    if (ogg_int64_t total = ov_pcm_total(&file, -1); total > 0)
        audio.samples.reserve(size_t(total) * channels);
    int link = 0;
    for (;;) {
        float** pcm = nullptr;
        long frames = ov_read_float(&file, &pcm, 4096, &link);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
        if (frames < 0) return Fail("damaged Vorbis data");
        if (ov_info(&file, link)->channels < channels) return Fail("channel count changes");
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) audio.samples.push_back(pcm[c][i]);
    }
    return {std::move(audio), {}};
}

}  // namespace

std::optional<DecodedAudio> AudioDecoder::Decode(const std::filesystem::path& path) {
    Rw rw(SDL_RWFromFile(path.string().c_str(), "rb"));
    if (!rw) {
        Log::Warning("[Audio] cannot open {0}: {1}", path.string(), SDL_GetError());
        return std::nullopt;
    }
    char magic[4] = {};
    size_t got = SDL_RWread(rw.get(), magic, 1, sizeof magic);
    SDL_RWseek(rw.get(), 0, RW_SEEK_SET);
    Result result;
    if (got == 4 && std::memcmp(magic, "OggS", 4) == 0)
        result = DecodeOgg(rw.get());
    else if (got == 4 && std::memcmp(magic, "RIFF", 4) == 0)
        result = DecodeWav(rw.get());
    else
        result = Fail("neither WAV nor Ogg Vorbis");
    if (result.audio && result.audio->samples.empty()) result = Fail("no samples");
    if (!result.audio) Log::Warning("[Audio] cannot decode {0}: {1}", path.string(), result.error);
    return std::move(result.audio);
}

}  // namespace engine
