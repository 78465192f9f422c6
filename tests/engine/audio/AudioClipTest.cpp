/*
 * Writes small audio files into a temporary asset root, loads them by name and compares the
 * decoded samples, rate and length with known values. WAV files are assembled byte by byte with
 * Wav and Put, while the Ogg Vorbis tests copy one fixture under different names. Loads are cached
 * by name, failures included, so a test that needs a separate clip has to use a new name. Vorbis
 * clips may still be decoding when they are first read or played, and the tests require the same
 * samples either way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "support/TestApp.h"

using engine::AudioClip;

namespace {

// Found from this source file's path as compiled in, so the source tree must be reachable when the
// tests run.
const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

// Appends the low `bytes` bytes of the value, lowest first as RIFF wants them: 0xFFFE in two bytes
// becomes FE FF.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// The tag that sends a reader to the sub-format for the real encoding.
constexpr int kExtensible = 0xFFFE;

// A canonical RIFF/WAVE file: format tag 1 (integer PCM) or 3 (float), or the extensible form
// that names one of them in its sub-format.
std::vector<uint8_t> Wav(int tag, int channels, int rate, int bits,
                         const std::vector<uint8_t>& data, int subformat = 0) {
    // The extensible form adds a 2-byte size field and the 22 bytes it counts: 2 valid bits, 4
    // mask and 16 GUID.
    const uint32_t extra = tag == kExtensible ? 24 : 0;
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the plain fmt chunk and 8
    // for the data header make 36.
    Put(out, uint32_t(36 + extra + data.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16 + extra, 4);
    Put(out, tag, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    // Bytes per second, then bytes per frame: 16-bit mono at 22050 Hz gives 44100 and 2.
    Put(out, rate * channels * bits / 8, 4);
    Put(out, channels * bits / 8, 2);
    Put(out, bits, 2);
    if (extra) {
        Put(out, 22, 2);    // size of what follows
        Put(out, bits, 2);  // valid bits
        Put(out, 0, 4);     // no speaker mask
        Put(out, subformat, 2);
        out.insert(out.end(), 14, 0);  // the rest of the sub-format's GUID
    }
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, uint32_t(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Copies the values as they lie in memory, so they match WAV's low-byte-first order on a
// little-endian machine.
template <typename T>
std::vector<uint8_t> Bytes(const std::vector<T>& values) {
    std::vector<uint8_t> out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

class AudioClipTest : public ::testing::Test {
protected:
    testing_support::TestApp app;
    // Must stay below `app`: members are initialised in order and this one asks it for its
    // directory.
    std::filesystem::path root = app.dataDir() / "assets";

    void SetUp() override {
        std::filesystem::create_directories(root / "audio");
        engine::Resources::SetRoot(root);
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Gives the same sound a new asset name, and so a clip of its own. The copy throws if the
    // target already exists.
    void CopyFixture(const std::string& name) {
        std::filesystem::copy_file(kData / "tone.ogg", root / name);
    }
    // Samples are interleaved, so the count is frames times channels. The result is a copy and
    // does not depend on the clip staying alive.
    static std::vector<float> Samples(const AudioClip& clip) {
        auto pcm = clip.pcm();
        return {pcm.data, pcm.data + pcm.frames * pcm.channels};
    }
};

TEST_F(AudioClipTest, WavFormatsDecodeToFloatAtTheirOwnRate) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int channels, frequency;
        std::vector<float> samples;
    };
    // Integers scale to -1..1 by half their range: 16384 / 32768 = 0.5, and 8-bit samples are
    // centred on 128, so 192 gives 64 / 128 = 0.5. The 24-bit bytes 00 00 40 are 0x400000 of
    // 0x800000, again 0.5. The quad file holds one frame, of which 8192 and -8192 remain as 0.25
    // and -0.25.
    const Case cases[] = {
        {"int16 mono",
         Wav(1, 1, 22050, 16, Bytes<int16_t>({0, 16384, -16384, -32768})),
         1,
         22050,
         {0, 0.5f, -0.5f, -1}},
        {"float stereo",
         Wav(3, 2, 48000, 32, Bytes<float>({0.25f, -0.25f, 0.5f, -0.5f})),
         2,
         48000,
         {0.25f, -0.25f, 0.5f, -0.5f}},
        {"uint8 mono",
         Wav(1, 1, 8000, 8, Bytes<uint8_t>({128, 192, 64})),
         1,
         8000,
         {0, 0.5f, -0.5f}},
        {"int24 mono",
         Wav(1, 1, 44100, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0, 0xFF, 0xFF, 0x7F}),
         1,
         44100,
         {0.5f, -0.5f, 1}},
        {"extensible int16 quad, cut to the first two channels",
         Wav(kExtensible, 4, 16000, 16, Bytes<int16_t>({8192, -8192, 32767, 32767}), 1),
         2,
         16000,
         {0.25f, -0.25f}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = "audio/wav" + std::to_string(n++);
        Write(name + ".wav", c.file);
        auto clip = AudioClip::Load(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        auto samples = Samples(*clip);
        ASSERT_EQ(samples.size(), c.samples.size());
        // The tolerance covers the largest 24-bit value, which falls just short of the 1 in the
        // table.
        for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(samples[i], c.samples[i], 1e-3);
        EXPECT_FLOAT_EQ(clip->length(), float(c.samples.size() / c.channels) / c.frequency);
    }
}

TEST_F(AudioClipTest, OggVorbisDecodesTheFixture) {
    CopyFixture("audio/tone.ogg");
    auto clip = AudioClip::Load("audio/tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->frames(), 11025) << "Vorbis keeps the exact length";
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    // Even positions are the left channel and odd ones the right.
    float peak[2] = {0, 0};
    auto samples = Samples(*clip);
    for (size_t i = 0; i < samples.size(); ++i)
        peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
    EXPECT_NEAR(peak[0], 0.5f, 0.05f) << "left: a sine at amplitude 0.5";
    EXPECT_NEAR(peak[1], 0.25f, 0.05f) << "right: at amplitude 0.25";
}

// Vorbis clips decode on a worker thread after they load; whether the worker got there first or
// the first use decodes them itself, the samples are the file's, as an eager decode gives.
TEST_F(AudioClipTest, LazilyDecodedClipsHoldTheSamplesOfAnEagerDecode) {
    std::ifstream in(kData / "tone.ogg", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto eager = engine::AudioDecoder::Decode("tone.ogg", bytes);
    ASSERT_TRUE(eager);
    for (const char* name : {"audio/first", "audio/second", "audio/third"})
        CopyFixture(name + std::string(".ogg"));
    // Used at once: taken from under the worker, or waited for.
    auto first = AudioClip::Load("audio/first");
    auto second = AudioClip::Load("audio/second");
    auto third = AudioClip::Load("audio/third");
    ASSERT_TRUE(first && second && third);
    // The clip loaded last is read first, which gives the worker the least time to get to it.
    EXPECT_EQ(Samples(*third), eager->samples);
    EXPECT_EQ(Samples(*first), eager->samples);
    EXPECT_EQ(Samples(*second), eager->samples);
}

// A clip plays as soon as it loads, while it is still being decoded, and sounds the same.
TEST_F(AudioClipTest, AClipStillDecodingPlaysAtOnceAndMixesAsADecodedOne) {
    // Without an enabled listener the mix is silent and the peaks would say nothing.
    engine::GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
    std::ifstream in(kData / "tone.ogg", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto eager = engine::AudioDecoder::Decode("tone.ogg", bytes);
    ASSERT_TRUE(eager);
    auto peaks = [](std::shared_ptr<AudioClip> clip) {
        auto* source = engine::GameObject::Create("Player")->AddComponent<engine::AudioSource>();
        source->SetClip(std::move(clip));
        source->Play();
        std::vector<float> blocks;
        // 14 blocks hold 14336 frames. At 48000 Hz output the 0.25 s clip takes 12000, so it ends
        // in the twelfth block and the last one is silent.
        for (int i = 0; i < 14; ++i) blocks.push_back(engine::Audio::Mix(1024).peak);
        source->Stop();
        return blocks;
    };
    CopyFixture("audio/streamed.ogg");
    std::vector<float> streamed = peaks(AudioClip::Load("audio/streamed"));
    std::vector<float> decoded = peaks(AudioClip::Create("decoded", eager->samples, 2, 44100));
    // Exact equality: a block mixed during decoding may not differ by even a rounding step.
    EXPECT_EQ(streamed, decoded);
    EXPECT_GT(streamed.front(), 0.3f);
    EXPECT_EQ(streamed.back(), 0) << "ended";
}

TEST_F(AudioClipTest, LoadsAreCachedByName) {
    Write("audio/beep.wav", Wav(1, 1, 8000, 16, Bytes<int16_t>({1, 2, 3})));
    auto first = AudioClip::Load("audio/beep");
    // Compares pointers, so the second load must return the same clip object and not an equal one.
    EXPECT_EQ(AudioClip::Load("audio/beep"), first);
    EXPECT_TRUE(first);
}

TEST_F(AudioClipTest, MissingOrBrokenFilesWarnOnceAndGiveNone) {
    std::vector<uint8_t> ogg;
    {
        std::ifstream in(kData / "tone.ogg", std::ios::binary);
        ogg.assign(std::istreambuf_iterator<char>(in), {});
    }
    ogg.resize(60);  // inside the first header page
    Write("audio/cut.ogg", ogg);
    // Starts like a WAV file and then breaks off, so it fails in decoding, whereas the text file
    // below is not recognised as either format.
    Write("audio/noise.wav", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Write("audio/text.ogg", {'h', 'e', 'l', 'l', 'o'});
    Write("audio/silent.wav", Wav(1, 1, 8000, 16, {}));
    Write("audio/adpcm.wav", Wav(2, 1, 8000, 4, {1, 2, 3, 4}));
    struct Case {
        const char* name;
        const char* warning;
    } cases[] = {
        {"audio/none", "no asset named \"audio/none\""},
        {"audio/cut", "cannot decode"},
        {"audio/noise", "cannot decode"},
        {"audio/text", "neither WAV nor Ogg Vorbis"},
        {"audio/silent", "no samples"},
        {"audio/adpcm", "unsupported WAV encoding (format 2, 4 bits)"},
        {"../escape", "refused asset name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the counts below belong to this case alone.
        app.log().Clear();
        EXPECT_FALSE(AudioClip::Load(c.name));
        // A failed load is remembered too: the second attempt gives none again without a second
        // warning.
        EXPECT_FALSE(AudioClip::Load(c.name));
        EXPECT_EQ(app.log().Count(c.warning), 1u);
        EXPECT_FALSE(app.log().texts(engine::LogLevel::Warning).empty());
    }
}

TEST_F(AudioClipTest, ClipsMadeInCodeCheckTheirShape) {
    auto clip = AudioClip::Create("tone", std::vector<float>(960, 0.1f), 2, 48000);
    ASSERT_TRUE(clip);
    // 960 samples in two channels are 480 frames, and 480 / 48000 is 0.01 s.
    EXPECT_EQ(clip->frames(), 480);
    EXPECT_FLOAT_EQ(clip->length(), 0.01f);
    // Three samples do not divide into stereo frames. The next two have whole frames but are
    // refused for six channels and for a rate of zero.
    EXPECT_FALSE(AudioClip::Create("odd", std::vector<float>(3), 2, 48000));
    EXPECT_FALSE(AudioClip::Create("surround", std::vector<float>(6), 6, 48000));
    EXPECT_FALSE(AudioClip::Create("no rate", std::vector<float>(2), 1, 0));
    EXPECT_EQ(app.log().Count("not made"), 3u);
}

}  // namespace
