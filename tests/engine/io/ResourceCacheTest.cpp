// Sprites, clips and fonts share one cache: loaded once, unloaded when nothing holds them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/Fonts.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Found from the path of this source file, so the working directory does not matter.
const fs::path kTone = fs::path(__FILE__).parent_path() / "../audio/data/tone.ogg";

// Gives the tests a small assets folder of their own inside the app's data folder, so they can add
// and break files without touching the real assets. The app is declared before root, which asks it
// for that path.
class ResourceCacheTest : public ::testing::Test {
protected:
    testing_support::TestApp app;
    fs::path root = app.dataDir() / "assets";

    void SetUp() override {
        for (const char* folder : {"audio", "sprites", "fonts"})
            fs::create_directories(root / folder);
        fs::copy_file(kTone, root / "audio/tone.ogg");
        // The same sound under a second name, so it is a separate cache entry with an equal number
        // of frames.
        fs::copy_file(kTone, root / "audio/other.ogg");
        fs::copy_file(fs::path(DENTIST_ASSETS_DIR) / "fonts/Comfortaa-Bold.ttf",
                      root / "fonts/Comfortaa-Bold.ttf");
        std::ofstream(root / "sprites/dot.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
               R"(<rect width="8" height="4" fill="red"/></svg>)";
        Resources::SetRoot(root);
    }
    // The root is shared by the whole process, so it is pointed back at the real assets.
    void TearDown() override { Resources::SetRoot(DENTIST_ASSETS_DIR); }

    // Clips decode on a worker that holds them while it works; what the cache alone holds is
    // what these tests are about, so they wait for the worker to let go.
    static void SettleDecoding(const std::weak_ptr<AudioClip>& clip, long holders) {
        // The lock lasts just for this statement, so its own share is gone before the count below
        // is read.
        if (auto c = clip.lock()) c->AwaitFrames(c->frames());
        // After the last frame the worker may still hold the clip for a moment. The deadline turns
        // a holder that stays into a failed check instead of an endless wait.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (clip.use_count() > holders && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
    }
};

TEST_F(ResourceCacheTest, UnloadDropsWhatNothingHoldsAndKeepsTheRest) {
    auto held = AudioClip::Load("audio/tone");
    auto sprite = Sprite::Load("sprites/dot");
    // The returned pointer dies with this statement, so the cache is left as the holder once
    // decoding is over.
    std::weak_ptr<AudioClip> dropped = AudioClip::Load("audio/other");
    ASSERT_TRUE(held && sprite && !dropped.expired());
    SettleDecoding(dropped, 1);
    ASSERT_TRUE(Fonts::Get("fonts/Comfortaa-Bold", 20));
    EXPECT_EQ(AudioClip::Load("audio/tone"), held) << "a second load is the cached clip";

    // At least 3, because the cache may hold other unused things as well.
    EXPECT_GE(ResourceCache::UnloadUnused(), 3u) << "the other clip, the font and its file";
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(AudioClip::Load("audio/tone"), held);
    EXPECT_EQ(Sprite::Load("sprites/dot"), sprite);

    // What went loads again, as before.
    auto again = AudioClip::Load("audio/other");
    ASSERT_TRUE(again);
    // Both names are copies of one sound, so equal lengths show that the reload was complete.
    EXPECT_EQ(again->frames(), held->frames());
    EXPECT_TRUE(Fonts::Get("fonts/Comfortaa-Bold", 20));
    EXPECT_TRUE(app.log().texts(LogLevel::Warning).empty());
}

TEST_F(ResourceCacheTest, EngineResetUnloadsWhatIsNotInUse) {
    std::weak_ptr<Sprite> sprite = Sprite::Load("sprites/dot");
    std::weak_ptr<AudioClip> clip = AudioClip::Load("audio/tone");
    ASSERT_FALSE(sprite.expired() || clip.expired());
    SettleDecoding(clip, 1);
    Engine::Get().Reset();
    EXPECT_TRUE(sprite.expired());
    EXPECT_TRUE(clip.expired());
    EXPECT_TRUE(Sprite::Load("sprites/dot"));
}

TEST_F(ResourceCacheTest, MissingAssetWarnsOnceAndIsLookedForAgainAfterAnUnload) {
    struct Case {
        const char* name;
        const char* copy;            // an asset that then appears under the name
        std::function<bool()> load;  // true when the asset itself loaded
    } cases[] = {
        {"sprites/none", "sprites/dot.svg", [] { return Sprite::Load("sprites/none") != nullptr; }},
        {"audio/none", "audio/tone.ogg", [] { return AudioClip::Load("audio/none") != nullptr; }},
        // A missing font gives the default font instead.
        {"fonts/none", "fonts/Comfortaa-Bold.ttf",
         [] { return Fonts::Get("fonts/none", 20) != Fonts::Get("", 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.log().Clear();
        EXPECT_FALSE(c.load());
        // The second try must fail without a second warning.
        EXPECT_FALSE(c.load());
        EXPECT_EQ(app.log().Count(std::string("no asset named \"") + c.name + "\""), 1u);
        EXPECT_EQ(app.log().texts(LogLevel::Warning).size(), 1u);

        fs::path copy(c.copy);
        // Puts a good file under the missing name with the extension of its source, as in
        // "sprites/none" plus ".svg".
        fs::copy_file(root / copy, root / (c.name + copy.extension().string()));
        EXPECT_FALSE(c.load()) << "the failure is remembered";
        // Drops remembered failures along with unused assets, so the next load looks at the disk
        // again.
        ResourceCache::UnloadUnused();
        EXPECT_TRUE(c.load()) << "an unload forgets it";
        EXPECT_EQ(app.log().texts(LogLevel::Warning).size(), 1u);
    }
}

// A broken file is decoded once, whatever settings it is asked with, and warns once.
TEST_F(ResourceCacheTest, BrokenSvgIsDecodedAndReportedOnce) {
    std::ofstream(root / "sprites/broken.svg") << "<svg this is not";
    // The remainders of 5 and 2 give ten different settings, each asked for five times. One
    // warning in total means the failure is remembered for the name and not for each setting.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(Sprite::Load("sprites/broken", 100.0f + float(i % 5), {0.5f, float(i % 2)}));
    EXPECT_EQ(app.log().Count("cannot decode \"sprites/broken\""), 1u);
    EXPECT_EQ(app.log().texts(LogLevel::Warning).size(), 1u);
}

}  // namespace
