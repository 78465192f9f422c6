// The mixer's output stage: the limiter keeps a loud sum within full scale and leaves a quiet
// one alone, and each bus is metered apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/VoiceMixer.h"

namespace {

using engine::PcmView;
using engine::VoiceMixer;
using engine::VoiceParams;

constexpr int kFrames = 4800;
constexpr int kHalf = 2560;  // whole blocks of the mixer

// A mono sine of `amplitude`, one cycle every 48 frames.
std::vector<float> Sine(float amplitude) {
    std::vector<float> samples(kFrames);
    for (int i = 0; i < kFrames; ++i)
        samples[size_t(i)] = amplitude * float(std::sin(2 * 3.14159265 * i / 48));
    return samples;
}

float Peak(const std::vector<float>& out) {
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(VoiceMixer, ALoudSumStaysWithinFullScaleAndAQuietOneIsUntouched) {
    const std::vector<float> loud = Sine(0.8f), quiet = Sine(0.2f);
    VoiceMixer mixer;
    for (int slot = 0; slot < 4; ++slot) mixer.Start(slot, {loud.data(), kFrames, 1}, {});
    std::vector<float> out(2 * kFrames);
    mixer.Mix(out.data(), kFrames);
    EXPECT_LE(Peak(out), VoiceMixer::kCeiling + 1e-6f);
    EXPECT_GT(Peak(out), 0.9f) << "limited, not silenced";
    EXPECT_GT(mixer.oversBeforeLimiter(), 0) << "a sum of 3.2 went past full scale";

    VoiceMixer calm;
    calm.Start(0, {quiet.data(), kFrames, 1}, {});
    calm.Mix(out.data(), kFrames);
    for (int i = 0; i < kFrames; ++i) ASSERT_FLOAT_EQ(out[size_t(2 * i)], quiet[size_t(i)]);
    EXPECT_EQ(calm.oversBeforeLimiter(), 0);
}

TEST(VoiceMixer, AfterALoudMomentTheGainRecoversToUnity) {
    const std::vector<float> loud = Sine(0.9f), quiet = Sine(0.3f);
    VoiceMixer mixer;
    mixer.Start(0, {loud.data(), 480, 1}, {});
    mixer.Start(1, {loud.data(), 480, 1}, {});
    std::vector<float> out(2 * kFrames);
    mixer.Mix(out.data(), 480);
    EXPECT_LE(Peak(out), VoiceMixer::kCeiling + 1e-6f);
    // A second of a quiet voice: by its end it plays at its own level again.
    mixer.Start(2, {quiet.data(), kFrames, 1}, {.loop = true});
    for (int i = 0; i < 10; ++i) mixer.Mix(out.data(), kFrames);
    EXPECT_NEAR(Peak(out), 0.3f, 0.003f);
}

TEST(VoiceMixer, EachBusIsMeteredApartBeforeTheLimiter) {
    const std::vector<float> music = Sine(0.1f), voice = Sine(0.5f);
    VoiceMixer mixer;
    mixer.Start(0, {music.data(), kFrames, 1}, {.bus = 1});
    mixer.Start(1, {voice.data(), kHalf, 1}, {.bus = 2});
    std::vector<float> out(2 * kFrames);
    mixer.Mix(out.data(), kFrames);
    EXPECT_NEAR(mixer.busMeter(1).peak, 0.1f, 1e-3f);
    EXPECT_NEAR(mixer.busMeter(1).rms(), 0.1f / std::sqrt(2.0f), 1e-3f);
    EXPECT_EQ(mixer.busMeter(1).frames, kFrames);
    EXPECT_NEAR(mixer.busMeter(2).peak, 0.5f, 1e-3f);
    EXPECT_EQ(mixer.busMeter(2).frames, kHalf) << "counted only while it sounds";
    EXPECT_EQ(mixer.busMeter(0).frames, 0);
    EXPECT_NEAR(mixer.outputMeter().peak, 0.6f, 2e-3f);
    mixer.ClearMeters();
    EXPECT_EQ(mixer.busMeter(1).frames, 0);
}

}  // namespace
