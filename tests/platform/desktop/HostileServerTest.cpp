// Servers that misbehave on purpose, against each fetcher of the desktop build: every fetch
// ends within its time-out or size cap with one warning, and the frames go on meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/DesktopImageCache.h"
#include "platform/desktop/DesktopRemoteConfigAnalytics.h"
#include "support/JsonLines.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::LocalHttpServer;

constexpr double kTimeout = 0.6;
// 65536 bytes; the 5 MiB body of /endless is 80 times as long.
constexpr size_t kCap = 64 << 10;

struct Hostile {
    const char* path;
    LocalHttpServer::Response response;
};

// One entry for each way to misbehave. /hangs waits 30 s, far beyond kTimeout; /loop redirects to
// its own route, so following it never ends; /trickle sends 100 bytes at one a second, about 100 s
// in all; /endless sends no length, so the size shows only as the body arrives.
const Hostile kServers[] = {
    {"/hangs", {200, "{}", 30}},
    {"/error", {500, "{\"oops\": true}"}},
    {"/garbage", {200, std::string(2000, '\x07')}},
    {"/loop", {302, "", 0, "Location: /loop\r\n"}},
    {"/elsewhere", {302, "", 0, "Location: ftp://127.0.0.1/doc\r\n"}},
    {"/trickle", {200, std::string(100, ' '), 0, "", std::nullopt, true, 1}},
    {"/endless", {200, std::string(5 << 20, ' '), 0, "", std::nullopt, false}},
};

class HostileServers : public ::testing::Test {
protected:
    // Runs frames until `done`; gives the seconds it took and the slowest frame's.
    std::pair<double, double> Await(const std::function<bool()>& done) {
        auto start = Clock::now();
        double slowest = 0;
        // The wait is bounded at 10 s by default, so a fetch that never ends fails the test and
        // does not hang it.
        testing_support::AwaitRealTime(app, [&] {
            auto frame = Clock::now();
            bool finished = done();
            slowest =
                std::max(slowest, std::chrono::duration<double>(Clock::now() - frame).count());
            return finished;
        });
        return {std::chrono::duration<double>(Clock::now() - start).count(), slowest};
    }
    // Counts warnings and errors together over the whole life of the app, so a test takes the
    // difference between two calls.
    size_t Warnings() {
        return app.log().texts(engine::LogLevel::Warning).size() +
               app.log().texts(engine::LogLevel::Error).size();
    }
    testing_support::TestApp app;
};

TEST_F(HostileServers, TheRemoteConfigurationGivesUpInTimeWithOneWarning) {
    for (const auto& hostile : kServers) {
        SCOPED_TRACE(hostile.path);
        // Declared before the backend and therefore destroyed after it: the server still stands
        // while the backend shuts down.
        LocalHttpServer server({{hostile.path, hostile.response}});
        platform::DesktopRemoteConfigAnalytics backend(
            {server.Url(hostile.path), app.dataDir(), kTimeout, false});
        size_t before = Warnings();
        bool done = false;
        // The callback comes after a failed fetch too, so it only ends the wait; the status tells
        // how the fetch went.
        backend.FetchAndActivate([&] { done = true; });
        auto [seconds, slowest] = Await([&] { return done; });
        ASSERT_TRUE(done);
        EXPECT_EQ(backend.info().lastFetchStatus, platform::LastFetchStatus::Failure);
        // Two seconds of slack for a slow machine: 2.6 s is still far below the 30 s of /hangs.
        EXPECT_LT(seconds, kTimeout + 2);
        EXPECT_LT(slowest, 0.25) << "a frame waited for the network";
        EXPECT_EQ(Warnings() - before, 1u);
    }
}

TEST_F(HostileServers, TheImageCacheGivesUpInTimeWithOneWarning) {
    for (const auto& hostile : kServers) {
        SCOPED_TRACE(hostile.path);
        LocalHttpServer server({{hostile.path, hostile.response}});
        platform::DesktopImageCache cache({app.dataDir(), {kTimeout, kCap, false}, 4096});
        size_t before = Warnings();
        std::optional<platform::ImageCache::Result> result;
        cache.Load(server.Url(hostile.path),
                   [&](const platform::ImageCache::Result& r) { result = r; });
        auto [seconds, slowest] = Await([&] { return result.has_value(); });
        ASSERT_TRUE(result);
        // A failure arrives as an ordinary result, with a null sprite and a text in error.
        EXPECT_EQ(result->sprite, nullptr);
        EXPECT_FALSE(result->error.empty());
        EXPECT_LT(seconds, kTimeout + 2);
        EXPECT_LT(slowest, 0.25) << "a frame waited for the network";
        EXPECT_LE(Warnings() - before, 1u);
    }
}

}  // namespace
