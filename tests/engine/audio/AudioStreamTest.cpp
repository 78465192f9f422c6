// Streamed clips: the frames a voice reads from a stream's small ring are those of a whole
// decode, lap after lap, so a looped track has no seam; and the feeder thread fills a ring while
// the mixer reads it (the suite runs under ThreadSanitizer).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "support/TestApp.h"

using engine::AudioClip;
using engine::AudioStream;
using engine::VoiceMixer;

namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

std::vector<float> EagerDecode(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto audio = engine::AudioDecoder::Decode(file.string(), bytes);
    return audio ? audio->samples : std::vector<float>{};
}

class AudioClipStream : public ::testing::Test {
protected:
    testing_support::TestApp app;
    std::shared_ptr<AudioClip> tone;
    std::vector<float> whole = EagerDecode(kData / "tone.ogg");

    void SetUp() override {
        auto root = app.dataDir() / "assets";
        std::filesystem::create_directories(root / "audio");
        std::filesystem::copy_file(kData / "tone.ogg", root / "audio/tone.ogg");
        engine::Resources::SetRoot(root);
        tone = AudioClip::Load("audio/tone");
        ASSERT_TRUE(tone);
        ASSERT_EQ(whole.size(), size_t(tone->frames() * 2));
    }

    // Mixes `blocks` blocks of a voice of the tone at 48 kHz, from the decoded samples or from a
    // stream, whose next frames `wait` makes ready before each block.
    std::vector<float> Mix(engine::PcmView pcm, bool loop, int blocks,
                           const std::function<void(const VoiceMixer&, int64_t)>& wait = {}) {
        VoiceMixer mixer;
        const double step = 44100.0 / 48000;
        mixer.Start(0, pcm, {.step = step, .loop = loop});
        std::vector<float> out(size_t(2 * 256 * blocks));
        for (int b = 0; b < blocks; ++b) {
            if (wait) wait(mixer, mixer.lap(0) + int64_t(mixer.position(0) + step * 256) + 2);
            mixer.Mix(out.data() + 2 * 256 * b, 256);
        }
        return out;
    }
};

TEST_F(AudioClipStream, ARingFarSmallerThanTheClipHoldsTheWholeDecodeLapAfterLap) {
    AudioStream stream(tone, 4096);
    ASSERT_LT(stream.capacity(), tone->frames());
    const int64_t frames = tone->frames();
    // Three laps and a bit, read in uneven steps that straddle both the ring's and the clip's end.
    for (int64_t at = 0; at < 3 * frames + 500; at += 1000) {
        stream.Fill(at + 1000);
        ASSERT_GE(stream.decoded(), at + 1000);
        for (int64_t f = at; f < at + 1000; ++f) {
            const float* got = stream.Frame(f);
            int64_t clipFrame = f % frames;
            ASSERT_EQ(got[0], whole[size_t(2 * clipFrame)]) << "frame " << f;
            ASSERT_EQ(got[1], whole[size_t(2 * clipFrame + 1)]) << "frame " << f;
        }
        stream.Release(at + 1000);
    }
    EXPECT_LE(stream.decoded(), 3 * frames + 1500 + stream.capacity()) << "never past the ring";
}

// The checksum of an Ogg page, computed with its own field as zeros.
uint32_t OggCrc(std::string_view page) {
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        uint8_t byte = i >= 22 && i < 26 ? 0 : uint8_t(page[i]);
        crc ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// A stream that claims more frames than its data holds (its last page's granule raised): each
// lap is silent from where the data ends, exactly as a whole decode
// fills it, and the next lap starts over.
TEST_F(AudioClipStream, AStreamShorterThanItsHeaderSaysIsSilentToTheEndOfEachLap) {
    std::ifstream in(kData / "tone.ogg", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    size_t last = bytes.rfind("OggS");
    ASSERT_NE(last, std::string::npos);
    bytes[last + 8] = char(uint8_t(bytes[last + 8]) + 1);  // 65536 frames more
    uint32_t crc = OggCrc(std::string_view(bytes).substr(last));
    for (int i = 0; i < 4; ++i) bytes[last + 22 + i] = char(crc >> (8 * i));
    std::ofstream(app.dataDir() / "assets/audio/long.ogg", std::ios::binary) << bytes;
    auto clip = AudioClip::Load("audio/long");
    ASSERT_TRUE(clip);
    ASSERT_GT(clip->frames(), tone->frames() + 65000);
    auto pcm = clip->pcm();
    ASSERT_EQ(pcm.frames, clip->frames());
    EXPECT_EQ(pcm.data[1000], whole[1000]) << "the tone first";
    EXPECT_EQ(pcm.data[2 * (clip->frames() - 1)], 0.0f) << "silent to the end";
    AudioStream stream(clip, 4096);
    for (int64_t at = 0; at < 2 * clip->frames(); at += 4096) {
        stream.Fill(at + 4096);
        for (int64_t f = at; f < at + 4096; ++f)
            ASSERT_EQ(stream.Frame(f)[0], pcm.data[2 * (f % clip->frames())]) << "frame " << f;
        stream.Release(at + 4096);
    }
}

TEST_F(AudioClipStream, AStreamedVoiceMixesAsTheDecodedClipThroughTheLoopPointOrItsEnd) {
    const int blocks = 3 * int(tone->frames() * 48000 / 44100 / 256) + 4;  // past two loop points
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "played once");
        auto stream = std::make_shared<AudioStream>(tone, 4096);
        auto streamed = Mix(stream->view(), loop, blocks,
                            [&](const VoiceMixer&, int64_t reach) { stream->Fill(reach); });
        auto decoded = Mix({whole.data(), tone->frames(), 2}, loop, blocks);
        ASSERT_EQ(streamed, decoded);
        EXPECT_EQ(streamed.back() != 0.0f, loop) << "a looping voice still plays";
    }
}

TEST_F(AudioClipStream, TheFeederThreadFillsTheRingWhileTheMixerReadsIt) {
    const int blocks = 3 * int(tone->frames() * 48000 / 44100 / 256);
    auto stream = std::make_shared<AudioStream>(tone, 4096);
    AudioStream::Feed(stream);
    auto streamed = Mix(stream->view(), true, blocks, [&](const VoiceMixer&, int64_t reach) {
        while (stream->decoded() < reach) std::this_thread::yield();
    });
    EXPECT_EQ(streamed, Mix({whole.data(), tone->frames(), 2}, true, blocks));
}

// The shipped music: streamed, never decoded whole, and a looping source plays it as a source
// of the whole decode would, round its loop point.
TEST_F(AudioClipStream, MusicStreamsAndLoopsAsTheWholeTrack) {
    engine::Resources::SetRoot(DENTIST_ASSETS_DIR);
    auto music = AudioClip::Load("audio/menu_music");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->streamed());
    EXPECT_EQ(music->pcm().frames, 0) << "no whole decode";
    EXPECT_FALSE(tone->streamed());
    auto eager = EagerDecode(std::filesystem::path(DENTIST_ASSETS_DIR) / "audio/menu_music.ogg");
    engine::GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
    auto levels = [](std::shared_ptr<AudioClip> clip) {
        auto* source = engine::GameObject::Create("Player")->AddComponent<engine::AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(true);
        source->Play();
        std::vector<float> blocks;
        for (double s = 0; s < 31; s += 1024.0 / 48000) {
            engine::AudioLevel level = engine::Audio::Mix(1024);
            blocks.insert(blocks.end(), {level.peak, level.rms});
        }
        source->Stop();
        return blocks;
    };
    auto streamed = levels(music);
    auto decoded = levels(AudioClip::Create("whole", eager, 2, music->frequency()));
    EXPECT_EQ(streamed, decoded);
    EXPECT_GT(streamed.back(), 0.0f) << "looped";
}

}  // namespace
