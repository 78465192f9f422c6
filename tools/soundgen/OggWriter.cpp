/*
 * Encodes a sound as Ogg Vorbis with variable bitrate and writes it to a file. Samples go into the
 * encoder in chunks; after each chunk the finished blocks become packets, the packets fill pages,
 * and full pages go to the stream. The headers must be written before any audio, and a final empty
 * write flushes what the encoder still holds. Failures come back as false with a reason in
 * `error`.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace soundgen {
namespace {

// Owns the encoder's state for one file.
class Encoder {
public:
    // These two are set up at once so that the destructor can clear them even when Start fails or
    // is never called.
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    // Clears in reverse order of setup: the block and the analysis state depend on what was set up
    // before them, so the info goes last.
    ~Encoder() {
        if (started_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    bool Start(const Sound& sound, std::ostream& out) {
        // Checked before anything else is set up: a refused combination of channels, rate and
        // quality leaves `started_` false, and the destructor then skips the state that was never
        // initialised.
        if (vorbis_encode_init_vbr(&info_, long(sound.channels.size()), sound.rate,
                                   sound.quality) != 0)
            return false;
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The serial comes from the name instead of a random number, so encoding the same sound
        // again does not change the stream's identity.
        ogg_stream_init(&stream_, Serial(sound.name));
        started_ = true;
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers end a page of their own, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) WritePage(page, out);
        return true;
    }

    void Encode(const Sound& sound, std::ostream& out) {
        constexpr int kChunk = 4096;
        for (int at = 0; at < sound.frames(); at += kChunk) {
            int count = std::min(kChunk, sound.frames() - at);
            // The encoder lends one float array per channel, with room for `count` samples. It
            // must be filled before the matching vorbis_analysis_wrote call, and asked for anew
            // for each chunk.
            float** input = vorbis_analysis_buffer(&dsp_, count);
            for (size_t c = 0; c < sound.channels.size(); ++c)
                std::copy_n(sound.channels[c].begin() + at, count, input[c]);
            vorbis_analysis_wrote(&dsp_, count);
            Drain(out);
        }
        vorbis_analysis_wrote(&dsp_, 0);  // end of stream
        Drain(out);
    }

private:
    static int Serial(const std::string& name) {
        uint32_t hash = 2166136261u;  // FNV-1a
        // Hashing unsigned bytes gives the same result where plain char is signed, and the
        // unsigned product wraps by definition.
        for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
        return int(hash & 0x7fffffff);
    }

    static void WritePage(const ogg_page& page, std::ostream& out) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    // Takes out whatever is ready, which may be nothing, since the encoder holds samples back
    // until a block is complete. Only full pages are written here; the rest waits for later
    // packets or the end of the stream.
    void Drain(std::ostream& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is asked for here, because the bitrate calls below hand the packets out
            // instead.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page)) WritePage(page, out);
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    bool started_ = false;
};

}  // namespace

bool OggWriter::Write(const std::filesystem::path& path, const Sound& sound, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open " + path.string();
        return false;
    }
    Encoder encoder;
    if (!encoder.Start(sound, out)) {
        error = "the encoder refuses " + std::to_string(sound.channels.size()) + " channels at " +
                std::to_string(sound.rate) + " Hz";
        return false;
    }
    encoder.Encode(sound, out);
    // Closing flushes the buffered bytes, so a write that fails only now, on a full disk for
    // example, still shows in the check below.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace soundgen
