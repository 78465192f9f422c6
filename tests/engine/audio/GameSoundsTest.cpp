// The sounds the game ships in assets/audio/ (made by tools/soundgen), read through the
// engine's own loader, as the game will play them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/util/Log.h"
#include "support/TestApp.h"

using engine::AudioClip;
using engine::AudioStream;

namespace {

const std::filesystem::path kAudioFolder = std::filesystem::path(DENTIST_ASSETS_DIR) / "audio";

// Every resource name the game plays.
constexpr const char* kSounds[] = {
    "splash_jingle", "menu_music",  "game_music",      "click",       "acierto",      "candy_pick",
    "candy_drop",    "pliers_pull", "new_tooth",       "brush",       "scrape",       "drill",
    "drill_pickup",  "suction",     "filling",         "balloon_pop", "celebration",  "whoosh",
    "sparkle",       "tool_pick",   "tool_back",       "stage_cheer", "game_music_2", "tap_tooth",
    "tap_face",      "not_yet",     "sticker_fanfare",
};

// A streamed clip is read through a stream that holds all of it.
float Peak(const std::shared_ptr<AudioClip>& clip) {
    auto pcm = clip->pcm();
    std::unique_ptr<AudioStream> stream;
    if (clip->streamed()) {
        stream = std::make_unique<AudioStream>(clip, clip->frames());
        stream->Fill(clip->frames());
        pcm = {stream->Frame(0), clip->frames(), clip->channels()};
    }
    float peak = 0;
    for (int64_t i = 0; i < pcm.frames * pcm.channels; ++i)
        peak = std::max(peak, std::abs(pcm.data[i]));
    return peak;
}

TEST(GameSounds, EveryNamedSoundLoadsUnclipped) {
    testing_support::TestApp app;
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        auto clip = AudioClip::Load(std::string("audio/") + name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_LE(Peak(clip), 0.9f);  // -1 dBFS, with a hair for the decoder's rounding
    }
    EXPECT_TRUE(app.log().texts(engine::LogLevel::Warning).empty());
}

TEST(GameSounds, EveryFileInTheFolderDecodes) {
    testing_support::TestApp app;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAudioFolder)) {
        if (entry.is_directory()) continue;  // the voice prompts' language folders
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
