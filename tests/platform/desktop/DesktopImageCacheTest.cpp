#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/ProcessStats.h"
#include "platform/desktop/DesktopImageCache.h"
#include "support/JsonLines.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

namespace {

using platform::DesktopImageCache;
using platform::ImageCache;
using testing_support::LocalHttpServer;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One of the hand server's icons.
std::string Picture(const std::string& name) {
    return Slurp(std::string(DENTIST_ASSETS_DIR) + "/crosspromo/icons/" + name);
}

// A picture made for these tests: tests/platform/desktop/pictures/<name>.
std::string Fixture(const std::string& name) {
    return Slurp(std::string(DENTIST_SOURCE_DIR) + "/tests/platform/desktop/pictures/" + name);
}

// A PNG header that claims a picture 100000 pixels a side.
std::string HugePngHeader() {
    std::string png = Picture("petvet.png");
    for (size_t at : {16, 20}) {
        png[at] = 0;
        png[at + 1] = 1;
        png[at + 2] = char(0x86);
        png[at + 3] = char(0xa0);
    }
    return png;
}

class DesktopImageCacheTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopImageCache> Make(size_t maxBytes = 2 << 20, double timeout = 5) {
        DesktopImageCache::Options options{app.dataDir(), {timeout, maxBytes, false}, 4096};
        return std::make_unique<DesktopImageCache>(options);
    }
    std::unique_ptr<DesktopImageCache> Make(DesktopImageCache::Options options) {
        options.dataFolder = app.dataDir();
        return std::make_unique<DesktopImageCache>(options);
    }
    ImageCache::Result Load(ImageCache& cache, const std::string& url) {
        std::optional<ImageCache::Result> result;
        cache.Load(url, [&](const ImageCache::Result& r) { result = r; });
        EXPECT_TRUE(testing_support::AwaitRealTime(app, [&] { return result.has_value(); }))
            << url << " never answered";
        return result.value_or(ImageCache::Result{});
    }
    std::vector<std::string> CacheFiles() {
        std::vector<std::string> names;
        auto folder = app.dataDir() / DesktopImageCache::kCacheFolder;
        std::error_code ec;
        for (auto& entry : std::filesystem::directory_iterator(folder, ec))
            names.push_back(entry.path().filename().string());
        return names;
    }
    testing_support::TestApp app;
};

TEST_F(DesktopImageCacheTest, APictureComesDecodedAndIsKeptOnDiskUnderAHashedName) {
    LocalHttpServer server({{"/icons/petvet.png", {200, Picture("petvet.png")}}});
    auto cache = Make();
    auto result = Load(*cache, server.Url("/icons/petvet.png"));
    ASSERT_TRUE(result.sprite) << result.error;
    EXPECT_EQ(result.sprite->pixelSize(), (engine::Vector2{256, 256}));
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{
                                DesktopImageCache::CacheName(server.Url("/icons/petvet.png"))});
    // Asked again in the same run: from memory, no second request.
    EXPECT_TRUE(Load(*cache, server.Url("/icons/petvet.png")).sprite);
    EXPECT_EQ(server.requests(), 1);
}

// A packaged picture is read from the assets and never kept on disk; a packaged name that
// names nothing, or reaches out of the assets, fails with the reason.
TEST_F(DesktopImageCacheTest, PackagedPicturesComeFromTheAssetsAlone) {
    auto cache = Make();
    auto petvet = Load(*cache, "asset:crosspromo/icons/petvet.png");
    ASSERT_TRUE(petvet.sprite) << petvet.error;
    EXPECT_EQ(petvet.sprite->pixelSize(), (engine::Vector2{256, 256}));
    for (const char* url :
         {"asset:crosspromo/icons/nothing.png", "asset:../CMakeLists.txt", "asset:/etc/passwd"}) {
        auto result = Load(*cache, url);
        EXPECT_FALSE(result.sprite) << url;
        EXPECT_EQ(result.error, "no such packaged picture") << url;
    }
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{});
}

TEST_F(DesktopImageCacheTest, TheNextStartUsesTheDiskCacheWithTheServerGone) {
    std::string url;
    {
        LocalHttpServer server({{"/icons/toytrain.png", {200, Picture("toytrain.png")}}});
        url = server.Url("/icons/toytrain.png");
        ASSERT_TRUE(Load(*Make(), url).sprite);
    }
    auto nextRun = Make();
    auto result = Load(*nextRun, url);
    EXPECT_TRUE(result.sprite) << result.error;
}

// Whatever goes wrong, the answer is a failure with its reason; nothing is cached.
TEST_F(DesktopImageCacheTest, BrokenAnswersFailWithAReason) {
    LocalHttpServer server({
        {"/garbage.png", {200, "this is no picture at all"}},
        {"/big.png", {200, std::string(3000, 'x')}},
        {"/huge.png", {200, HugePngHeader()}},
    });
    auto cache = Make(2048);
    struct Case {
        std::string url, reason;
    } cases[] = {
        {server.Url("/missing.png"), "HTTP 404"},
        {server.Url("/garbage.png"), "not a picture"},
        {server.Url("/big.png"), "larger than 2048 bytes"},
        {"http://example.com/icon.png", "only https"},
        {"ftp://127.0.0.1/icon.png", "only https"},
    };
    for (const auto& c : cases) {
        auto result = Load(*cache, c.url);
        EXPECT_FALSE(result.sprite) << c.url;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.url << ": " << result.error;
    }
    auto huge = Load(*Make(), server.Url("/huge.png"));
    EXPECT_FALSE(huge.sprite);
    EXPECT_NE(huge.error.find("more than 4096 a side"), std::string::npos) << huge.error;
    EXPECT_TRUE(CacheFiles().empty());
}

// A few hundred bytes can claim a picture of gigabytes, and a decoder makes room for what the
// header claims: the size is refused from the header, whether the bytes come from a server or
// from a file planted in the cache.
TEST_F(DesktopImageCacheTest, APictureClaimingTooLargeASizeIsRefusedBeforeItIsDecoded) {
    const std::pair<std::string, std::string> cases[] = {
        {"16000-square.jpg", "the picture is 16000 by 16000, more than 4096 a side"},
        {"16383-square.webp", "the picture is 16383 by 16383, more than 4096 a side"},
    };
    std::map<std::string, LocalHttpServer::Response> routes;
    for (const auto& [name, reason] : cases) routes["/" + name] = {200, Fixture(name)};
    LocalHttpServer server(routes);
    const int64_t peakBefore = platform::ProcessStats::PeakResidentKB();
    auto cache = Make();
    auto folder = app.dataDir() / DesktopImageCache::kCacheFolder;
    std::filesystem::create_directories(folder);
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        auto served = Load(*cache, server.Url("/" + name));
        EXPECT_FALSE(served.sprite);
        EXPECT_EQ(served.error, reason);
        const std::string planted = server.Url("/planted/" + name);
        std::ofstream(folder / DesktopImageCache::CacheName(planted), std::ios::binary)
            << Fixture(name);
        EXPECT_FALSE(Load(*cache, planted).sprite);
        EXPECT_FALSE(std::filesystem::exists(folder / DesktopImageCache::CacheName(planted)));
    }
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_LT(platform::ProcessStats::PeakResidentKB() - peakBefore, 100 << 10)
        << "kilobytes more at the peak";
}

// The catalogue's pictures may be drawn far larger than they are shown: each is kept at most as
// large as it is shown, and those remembered for the run stay within their budget, the least
// recently asked for going first (from the disk again when asked once more).
TEST_F(DesktopImageCacheTest, PicturesAreKeptAtTheSizeShownAndWithinTheirBudget) {
    constexpr int kPictures = 20, kShown = 300;
    std::map<std::string, LocalHttpServer::Response> routes;
    for (int i = 0; i < kPictures; ++i)
        routes["/icon" + std::to_string(i) + ".png"] = {200, Fixture("4096-square.png")};
    std::vector<std::string> urls;
    DesktopImageCache::Options options;
    options.shownSide = kShown;
    options.memoryBytes = 4 * kShown * kShown * 4;
    auto cache = Make(options);
    {
        LocalHttpServer server(routes);
        const int64_t residentBefore = platform::ProcessStats::ResidentKB();
        for (int i = 0; i < kPictures; ++i) {
            urls.push_back(server.Url("/icon" + std::to_string(i) + ".png"));
            auto result = Load(*cache, urls.back());
            ASSERT_TRUE(result.sprite) << result.error;
            EXPECT_EQ(result.sprite->pixelSize(), (engine::Vector2{kShown, kShown}));
        }
        // Kept whole, the catalogue would take 1.3 GB; the allowance leaves room for a
        // sanitizer's quarantine of freed memory.
        EXPECT_LT(platform::ProcessStats::ResidentKB() - residentBefore, 512 << 10)
            << "kilobytes more after the catalogue";
    }
    std::filesystem::remove_all(app.dataDir() / DesktopImageCache::kCacheFolder);
    EXPECT_TRUE(Load(*cache, urls.back()).sprite) << "the most recent is remembered";
    EXPECT_FALSE(Load(*cache, urls.front()).sprite) << "the oldest was forgotten";
}

// The cache folder keeps within its size, giving up the pictures used longest ago.
TEST_F(DesktopImageCacheTest, TheFolderKeepsWithinItsSizeDroppingThePicturesUsedLongestAgo) {
    const std::string picture = Picture("petvet.png");
    std::map<std::string, LocalHttpServer::Response> routes;
    for (int i = 0; i < 6; ++i) routes["/p" + std::to_string(i) + ".png"] = {200, picture};
    LocalHttpServer server(routes);
    DesktopImageCache::Options options;
    options.diskBytes = 3 * picture.size();
    auto cache = Make(options);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Load(*cache, server.Url("/p" + std::to_string(i) + ".png")).sprite);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // apart on the file clock
    }
    std::vector<std::string> kept = CacheFiles(), newest;
    for (int i = 3; i < 6; ++i)
        newest.push_back(
            DesktopImageCache::CacheName(server.Url("/p" + std::to_string(i) + ".png")));
    std::sort(kept.begin(), kept.end());
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(kept, newest);
}

TEST_F(DesktopImageCacheTest, ASlowServerTimesOut) {
    LocalHttpServer server({{"/slow.png", {200, Picture("petvet.png"), 3}}});
    auto result = Load(*Make(2 << 20, 0.3), server.Url("/slow.png"));
    EXPECT_FALSE(result.sprite);
    EXPECT_NE(result.error.find("imeout"), std::string::npos) << result.error;
}

// No part of an address becomes a path: climbing segments and a long query still give one file
// of 32 hex digits inside the cache folder.
TEST_F(DesktopImageCacheTest, OddAddressesStayInsideTheCacheFolder) {
    std::string longQuery = "/icon.png?" + std::string(5000, 'q');
    LocalHttpServer server({
        {"/../../etc/passwd", {200, Picture("petvet.png")}},
        {longQuery, {200, Picture("spacepals.png")}},
    });
    auto cache = Make();
    Load(*cache, server.Url("/../../etc/passwd"));
    EXPECT_TRUE(Load(*cache, server.Url(longQuery)).sprite);
    for (const auto& name : CacheFiles()) {
        EXPECT_EQ(name.size(), 36u) << name;
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 32u) << name;
    }
    EXPECT_FALSE(CacheFiles().empty());
    EXPECT_FALSE(std::filesystem::exists(app.dataDir() / "etc"));
}

TEST_F(DesktopImageCacheTest, ShuttingDownDuringATransferReturnsPromptly) {
    LocalHttpServer server({{"/slow.png", {200, Picture("petvet.png"), 5}}});
    auto cache = Make(2 << 20, 10);
    bool answered = false;
    cache->Load(server.Url("/slow.png"), [&](const ImageCache::Result&) { answered = true; });
    auto start = std::chrono::steady_clock::now();
    cache.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    app.Step(3);
    EXPECT_FALSE(answered);
}

}  // namespace
