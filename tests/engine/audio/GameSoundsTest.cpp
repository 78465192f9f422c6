// The sounds the game ships in assets/audio/ (made by tools/soundgen), read through the
// engine's own loader, as the game will play them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "support/TestApp.h"

using engine::AudioClip;

namespace {

const std::filesystem::path kAudioFolder = std::filesystem::path(DENTIST_ASSETS_DIR) / "audio";

struct GameSound {
    const char* name;
    bool loop;
};

// Every resource name the game plays.
constexpr GameSound kSounds[] = {
    {"splash_jingle", false}, {"menu_music", true},  {"game_music", true},  {"click", false},
    {"acierto", false},       {"candy_pick", false}, {"candy_drop", false}, {"pliers_pull", false},
    {"new_tooth", false},     {"brush", true},       {"scrape", true},      {"drill", true},
    {"drill_pickup", false},  {"suction", true},     {"filling", false},    {"balloon_pop", false},
    {"celebration", false},   {"whoosh", false},     {"sparkle", false},
};

float Peak(const AudioClip& clip) {
    auto pcm = clip.pcm();
    float peak = 0;
    for (int64_t i = 0; i < pcm.frames * pcm.channels; ++i)
        peak = std::max(peak, std::abs(pcm.data[i]));
    return peak;
}

// The step from the last frame back to the first, against the 99th percentile of the steps
// between neighbouring frames: a seam that clicks stands far above 1.
float SeamJump(const AudioClip& clip) {
    auto pcm = clip.pcm();
    std::vector<float> steps;
    float jump = 0;
    for (int c = 0; c < pcm.channels; ++c) {
        auto at = [&](int64_t frame) { return pcm.data[frame * pcm.channels + c]; };
        for (int64_t i = 1; i < pcm.frames; ++i) steps.push_back(std::abs(at(i) - at(i - 1)));
        jump = std::max(jump, std::abs(at(0) - at(pcm.frames - 1)));
    }
    auto p99 = steps.begin() + long(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), p99, steps.end());
    return jump / std::max(*p99, 1e-9f);
}

TEST(GameSounds, EveryNamedSoundLoadsUnclippedAndLoopsWithoutASeam) {
    testing_support::TestApp app;
    for (const GameSound& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        auto clip = AudioClip::Load(std::string("audio/") + sound.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_LE(Peak(*clip), 0.9f);  // -1 dBFS, with a hair for the decoder's rounding
        if (sound.loop) EXPECT_LE(SeamJump(*clip), 1.5f);
    }
    EXPECT_TRUE(app.log().texts(engine::LogLevel::Warning).empty());
}

TEST(GameSounds, EveryFileInTheFolderDecodes) {
    testing_support::TestApp app;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAudioFolder)) {
        std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        auto clip = AudioClip::Load("audio/" + file);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.05f);
        ++files;
    }
    EXPECT_EQ(files, int(std::size(kSounds)));
}

}  // namespace
