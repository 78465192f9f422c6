/*
 * Turns WAV and Ogg Vorbis bytes held in memory into interleaved float samples of one or two
 * channels. Decode chooses by the first four bytes: WAV goes through a walk over its chunks,
 * Vorbis through a VorbisReader whose blocks DecodeOgg hands to a sink. ReadVorbisFormat gives the
 * frame count a caller needs to size the buffer that DecodeVorbis then fills block by block.
 * Inside, a failure travels as text in a Result, and only Decode and DecodeVorbis log it.
 */
#include "AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// Either a decoded sound or the reason there is none.
struct Result {
    std::optional<DecodedAudio> audio;
    std::string error;
};

Result Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

// Goes from the last byte to the first, so the bytes 44 AC give 0xAC44, which is 44100. The cast
// to uint8_t keeps a byte of 0x80 or more from spreading its sign over the higher bits. The caller
// has checked that the range lies inside the bytes.
uint32_t Little(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | uint8_t(bytes[at + i]);
    return value;
}

constexpr uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// The values as the file gives them: channels may be more than the two that are kept, since the
// stride of a frame depends on all of them.
struct WavFormat {
    uint32_t tag = 0;
    int channels = 0, frequency = 0, bits = 0;
};

// One sample of the data as -1..1.
float Sample(std::string_view data, size_t at, const WavFormat& f) {
    if (f.tag == kFloat && f.bits == 32) {
        float v;
        uint32_t raw = Little(data, at, 4);
        std::memcpy(&v, &raw, 4);
        return v;
    }
    // Supported has let through only 32 and 64 bits for floats, so what is left here is a double,
    // built from two halves with the low one first.
    if (f.tag == kFloat) {
        double v;
        uint64_t raw = Little(data, at, 4) | uint64_t(Little(data, at + 4, 4)) << 32;
        std::memcpy(&v, &raw, 8);
        return float(v);
    }
    // Eight-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
    // 0.992.
    if (f.bits == 8) return (float(uint8_t(data[at])) - 128) / 128;
    // Signed little-endian integers, moved to the top of 32 bits to sign them.
    uint32_t raw = Little(data, at, f.bits / 8) << (32 - f.bits);
    // A 16-bit 0xC000 has become 0xC0000000 by the shift, which reads as -1073741824 and gives
    // -0.5. Every width thus shares one divisor.
    return float(int32_t(raw)) / 2147483648.0f;
}

bool Supported(const WavFormat& f) {
    if (f.tag == kPcm) return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    return f.tag == kFloat && (f.bits == 32 || f.bits == 64);
}

// Empty when the format is one we decode, else why not.
std::string ReadFormat(std::string_view chunk, WavFormat& f) {
    // The last field read below, the bits per sample, ends at byte 16.
    if (chunk.size() < 16) return "short format chunk";
    f = {Little(chunk, 0, 2), int(Little(chunk, 2, 2)), int(Little(chunk, 4, 4)),
         int(Little(chunk, 14, 2))};
    // The extensible form names the encoding in the first bytes of its sub-format.
    if (f.tag == kExtensible && chunk.size() >= 26) f.tag = Little(chunk, 24, 2);
    // DecodeWav divides by a frame size made from the channel count, so zero must not get past
    // here.
    if (f.channels < 1 || f.frequency < 1) return "no channels or no rate";
    if (!Supported(f))
        return Format("unsupported WAV encoding (format {0}, {1} bits)", f.tag, f.bits);
    return {};
}

// Walks the chunks after the 12-byte header and returns at the first data chunk; what follows it
// is not read.
Result DecodeWav(std::string_view file) {
    if (file.size() < 12 || file.substr(8, 4) != "WAVE") return Fail("not a WAVE file");
    WavFormat format;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= file.size();) {
        std::string_view id = file.substr(at, 4);
        // A size that runs past the end is cut to the bytes there are, so a truncated file still
        // gives the samples it holds.
        size_t size = std::min<size_t>(Little(file, at + 4, 4), file.size() - at - 8);
        std::string_view chunk = file.substr(at + 8, size);
        if (id == "fmt ") {
            if (std::string error = ReadFormat(chunk, format); !error.empty()) return Fail(error);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Fail("data before the format");
            const int channels = std::min(format.channels, 2);
            // The stride covers all the channels of the file, though at most two are read: six
            // channels of 16 bits make a width of 2 and a frame of 12, of which the first 4 bytes
            // are used.
            const size_t width = size_t(format.bits / 8), frame = width * format.channels;
            DecodedAudio audio{{}, channels, format.frequency};
            audio.samples.reserve(chunk.size() / frame * channels);
            for (size_t f = 0; f + frame <= chunk.size(); f += frame)
                for (int c = 0; c < channels; ++c)
                    audio.samples.push_back(Sample(chunk, f + c * width, format));
            return {std::move(audio), {}};
        }
        // Chunks are padded to an even length that their size leaves out: one of 5 bytes moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return Fail(haveFormat ? "no data chunk" : "no format chunk");
}

// Vorbis reads the file from memory through these.
struct Memory {
    std::string_view bytes;
    size_t at = 0;
};
// Follows fread: the count returned is of whole items, and a size of zero gives none instead of
// dividing by it.
size_t VorbisRead(void* out, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    size_t n = size ? std::min(count, (m->bytes.size() - m->at) / size) : 0;
    std::memcpy(out, m->bytes.data() + m->at, n * size);
    m->at += n * size;
    return n;
}
// A target outside the bytes is refused and leaves the position as it was; the very end is
// allowed, which is how the length can be measured.
int VorbisSeek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    ogg_int64_t base = whence == SEEK_CUR   ? ogg_int64_t(m->at)
                       : whence == SEEK_END ? ogg_int64_t(m->bytes.size())
                                            : 0;
    ogg_int64_t to = base + offset;
    if (to < 0 || to > ogg_int64_t(m->bytes.size())) return -1;
    m->at = size_t(to);
    return 0;
}
long VorbisTell(void* source) {
    return long(static_cast<Memory*>(source)->at);
}

// Opens the stream: fully to decode it, or only its headers (`test`), which is cheap.
using VorbisFile = std::unique_ptr<OggVorbis_File, decltype(&ov_clear)>;
// The result owns the cleanup of `file`, not its storage, so both `file` and `memory` must outlive
// it and stay where they are. After a failed open it is null and ov_clear is not run.
VorbisFile OpenVorbis(Memory& memory, OggVorbis_File& file, bool test) {
    // There is no close callback, as the bytes belong to the caller.
    ov_callbacks io{&VorbisRead, &VorbisSeek, nullptr, &VorbisTell};
    int failed = test ? ov_test_callbacks(&memory, &file, nullptr, 0, io)
                      : ov_open_callbacks(&memory, &file, nullptr, 0, io);
    return VorbisFile(failed ? nullptr : &file, &ov_clear);
}

DecodedAudio FormatOf(OggVorbis_File& file) {
    const vorbis_info* info = ov_info(&file, -1);
    return {{}, std::min(info->channels, 2), int(info->rate)};
}

// Hands each decoded block (planar, `channels` of them) to `sink`, which may stop the decoding.
using Sink = std::function<bool(float** pcm, long frames, int channels)>;
// A sink that returns false ends the loop without an error, so the result still holds a format,
// with no samples. The sink must copy what it wants, since the next Read may reuse the block.
Result DecodeOgg(std::string_view bytes, const Sink& sink) {
    AudioDecoder::VorbisReader reader(bytes);
    if (!reader.open()) return Fail("not a Vorbis stream");
    DecodedAudio audio{{}, reader.channels(), reader.frequency()};
    for (;;) {
        AudioDecoder::VorbisReader::Block block = reader.Read(4096);
        if (block.error) return Fail(block.error);
        if (block.frames == 0 || !sink(block.pcm, block.frames, audio.channels)) break;
    }
    return {std::move(audio), {}};
}

Result DecodeOgg(std::string_view bytes) {
    std::vector<float> samples;
    Result result = DecodeOgg(bytes, [&](float** pcm, long frames, int channels) {
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
        return true;
    });
    if (result.audio) result.audio->samples = std::move(samples);
    return result;
}

// The granule position of the stream's last page: its length in frames.
int64_t LastGranule(std::string_view bytes) {
    // Searches backwards for page headers; the granule position fills bytes 6 to 13 of one, hence
    // the 14.
    for (size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at + 14 <= bytes.size();
         at = at ? bytes.rfind("OggS", at - 1) : std::string_view::npos) {
        uint64_t granule = Little(bytes, at + 6, 4) | uint64_t(Little(bytes, at + 10, 4)) << 32;
        // Header pages carry 0, and a page on which no packet ends carries -1, which is huge when
        // unsigned. Both are passed over for an earlier page.
        if (granule > 0 && granule < (uint64_t(1) << 40)) return int64_t(granule);
    }
    return 0;
}

}  // namespace

// `owned` comes after `file` and `memory` so that it is destroyed first, while ov_clear can still
// use them.
struct AudioDecoder::VorbisReader::State {
    Memory memory;
    OggVorbis_File file;
    VorbisFile owned{nullptr, &ov_clear};
    int channels = 0;
    int frequency = 0;
};

AudioDecoder::VorbisReader::VorbisReader(std::string_view bytes) : state_(new State) {
    // Opened in place: the decoder keeps the address of the memory it reads.
    state_->memory = {bytes};
    state_->owned = OpenVorbis(state_->memory, state_->file, false);
    if (!state_->owned) return;
    DecodedAudio format = FormatOf(state_->file);
    state_->channels = format.channels;
    state_->frequency = format.frequency;
}

AudioDecoder::VorbisReader::~VorbisReader() = default;

bool AudioDecoder::VorbisReader::open() const {
    return state_->owned != nullptr;
}
int AudioDecoder::VorbisReader::channels() const {
    return state_->channels;
}
int AudioDecoder::VorbisReader::frequency() const {
    return state_->frequency;
}

AudioDecoder::VorbisReader::Block AudioDecoder::VorbisReader::Read(long frames) {
    if (!open()) return {nullptr, 0, "not a Vorbis stream"};
    for (;;) {
        Block block;
        int link = 0;
        block.frames = ov_read_float(&state_->file, &block.pcm, int(frames), &link);
        // OV_HOLE is negative too, so it has to be told apart before the test for errors.
        if (block.frames == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
        if (block.frames < 0) return {nullptr, 0, "damaged Vorbis data"};
        // A chained stream can change its format from link to link. Fewer channels than the first
        // link had would send callers past the end of `pcm`; more do no harm, as the extra ones
        // are not read.
        if (block.frames > 0 && ov_info(&state_->file, link)->channels < state_->channels)
            return {nullptr, 0, "channel count changes"};
        return block;
    }
}

std::optional<AudioDecoder::Format> AudioDecoder::ReadVorbisFormat(std::string_view bytes) {
    Memory memory{bytes};
    OggVorbis_File file;
    VorbisFile owned = OpenVorbis(memory, file, true);
    int64_t frames = LastGranule(bytes);
    // Without a length there is no way to size a buffer, so such a stream gives none even if its
    // headers are good.
    if (!owned || frames <= 0) return std::nullopt;
    DecodedAudio format = FormatOf(file);
    return Format{format.channels, format.frequency, frames};
}

// True does not mean that every frame was written: a stop or a stream shorter than `format.frames`
// also ends that way, so the caller compares the last progress with the length it expects.
bool AudioDecoder::DecodeVorbis(std::string_view file, std::string_view bytes, const Format& format,
                                float* out, const std::function<void(int64_t)>& progress,
                                const std::atomic<bool>& stop) {
    int64_t done = 0;
    Result result = DecodeOgg(bytes, [&](float** pcm, long frames, int channels) {
        if (channels != format.channels) return false;
        // Keeps the writes inside `out` if the stream is longer than its last page told: with
        // 10000 frames expected and 8192 done, a block of 4096 is cut to 1808.
        frames = long(std::min<int64_t>(frames, format.frames - done));
        float* at = out + done * channels;
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) *at++ = pcm[c][i];
        done += frames;
        // Comes after the samples are written, because the listener may let another thread read up
        // to `done`.
        progress(done);
        return done < format.frames && !stop.load(std::memory_order_relaxed);
    });
    // The sink refuses a wrong channel count by stopping, which DecodeOgg reports as success, so
    // the mismatch is turned into a failure here.
    if (result.audio && result.audio->channels != format.channels)
        result = Fail("channel count changes");
    if (!result.audio && !stop.load(std::memory_order_relaxed))
        Log::Warning("[Audio] cannot decode {0}: {1}", file, result.error);
    return result.audio.has_value();
}

std::optional<DecodedAudio> AudioDecoder::Decode(std::string_view file, std::string_view bytes) {
    // For fewer than four bytes this is just shorter and matches neither format.
    std::string_view magic = bytes.substr(0, 4);
    Result result;
    if (magic == "OggS")
        result = DecodeOgg(bytes);
    else if (magic == "RIFF")
        result = DecodeWav(bytes);
    else
        result = Fail("neither WAV nor Ogg Vorbis");
    // A file with a good header and no whole frame counts as a failure, so a caller never gets an
    // empty sound.
    if (result.audio && result.audio->samples.empty()) result = Fail("no samples");
    if (!result.audio) Log::Warning("[Audio] cannot decode {0}: {1}", file, result.error);
    return std::move(result.audio);
}

}  // namespace engine
