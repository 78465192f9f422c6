#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/desktop/DesktopRemoteConfigAnalytics.h"
#include "support/JsonLines.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

namespace {

using nlohmann::json;
using platform::DesktopRemoteConfigAnalytics;
using platform::FetchFailureReason;
using platform::LastFetchStatus;
using testing_support::LocalHttpServer;

const char* const kDocument =
    R"({"popups": {"popups": []}, "name": "Quillo", "count": 3, "flag": true, "list": [1, 2],
        "nothing": null})";

class DesktopRemoteConfig : public ::testing::Test {
protected:
    std::unique_ptr<DesktopRemoteConfigAnalytics> Make(const std::string& source,
                                                       double timeoutSeconds = 5,
                                                       bool allowHttp = false) {
        return std::make_unique<DesktopRemoteConfigAnalytics>(DesktopRemoteConfigAnalytics::Options{
            source, app.dataDir(), timeoutSeconds, allowHttp});
    }
    // Runs one fetch to its end.
    platform::RemoteConfigInfo Fetch(DesktopRemoteConfigAnalytics& backend) {
        bool done = false;
        backend.FetchAndActivate([&] { done = true; });
        EXPECT_TRUE(testing_support::AwaitRealTime(app, done)) << "the fetch never answered";
        return backend.info();
    }
    std::string File(const std::string& name, const std::string& text) {
        auto path = app.dataDir() / name;
        std::ofstream(path) << text;
        return path.string();
    }
    // A cache holding `text` is not activated, with `reason` in the warning.
    void ExpectCacheIgnored(const std::string& text, const char* reason) {
        File(DesktopRemoteConfigAnalytics::kCacheFile, text);
        app.log().Clear();
        auto fresh = Make(File("empty.json", "{}"));
        EXPECT_TRUE(app.log().Contains("ignoring the cache"));
        EXPECT_TRUE(app.log().Contains(reason));
        EXPECT_EQ(fresh->GetValue("name"), "");
    }
    testing_support::TestApp app;
};

TEST_F(DesktopRemoteConfig, AnHttpDocumentGivesEachValueAsText) {
    LocalHttpServer server({{"/config", {200, kDocument}}});
    auto backend = Make(server.Url("/config"));
    EXPECT_EQ(backend->info().lastFetchStatus, LastFetchStatus::Pending);
    auto info = Fetch(*backend);
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Invalid);
    EXPECT_EQ(backend->GetValue("popups"), R"({"popups":[]})");
    EXPECT_EQ(backend->GetValue("name"), "Quillo");
    EXPECT_EQ(backend->GetValue("count"), "3");
    EXPECT_EQ(backend->GetValue("flag"), "true");
    EXPECT_EQ(backend->GetValue("list"), "[1,2]");
    EXPECT_EQ(backend->GetValue("nothing"), "");
    EXPECT_EQ(backend->GetValue("missing"), "");
    EXPECT_EQ(server.requests(), 1);
}

// Every way a source can fail: the fetch reports Failure with its reason and a warning, the
// values in force stay, and the cache of the last good fetch serves a fresh start.
TEST_F(DesktopRemoteConfig, FailedFetchesKeepTheLastGoodValues) {
    LocalHttpServer server({
        {"/error", {500, "oops"}},
        {"/busy", {429, ""}},
        {"/garbage", {200, "{\"popups\": [1, 2"}},
        {"/array", {200, "[1, 2]"}},
        {"/slow", {200, kDocument, 5}},
    });
    std::string downUrl;
    {
        LocalHttpServer good({{"/config", {200, kDocument}}});
        auto first = Make(good.Url("/config"));
        ASSERT_EQ(Fetch(*first).lastFetchStatus, LastFetchStatus::Success);
        downUrl = good.Url("/config");
    }
    ASSERT_TRUE(std::filesystem::exists(app.dataDir() / DesktopRemoteConfigAnalytics::kCacheFile));

    struct Case {
        std::string url;
        FetchFailureReason reason;
        const char* warning;
    };
    const Case cases[] = {
        {downUrl, FetchFailureReason::Error, "failed: Couldn't connect"},
        {server.Url("/error"), FetchFailureReason::Error, "failed: HTTP 500"},
        {server.Url("/missing"), FetchFailureReason::Error, "failed: HTTP 404"},
        {server.Url("/busy"), FetchFailureReason::Throttled, "failed: HTTP 429"},
        {server.Url("/garbage"), FetchFailureReason::Error, "not valid JSON"},
        {server.Url("/array"), FetchFailureReason::Error, "not a JSON object"},
        {server.Url("/slow"), FetchFailureReason::Error, "Timeout was reached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        app.log().Clear();
        auto backend = Make(c.url, 0.3);
        EXPECT_EQ(backend->GetValue("name"), "Quillo") << "the cache is active from the start";
        auto info = Fetch(*backend);
        EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        EXPECT_TRUE(app.log().Contains(c.warning));
        EXPECT_EQ(backend->GetValue("popups"), R"({"popups":[]})");
    }
}

TEST_F(DesktopRemoteConfig, BrokenFilesAreFailuresAndABrokenCacheIsIgnored) {
    auto broken = Make(File("broken.json", "{\"AdSettings\": "));
    EXPECT_EQ(Fetch(*broken).lastFetchStatus, LastFetchStatus::Failure);
    auto missing = Make((app.dataDir() / "nowhere.json").string());
    EXPECT_EQ(Fetch(*missing).lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_TRUE(app.log().Contains("cannot read the file"));

    File(DesktopRemoteConfigAnalytics::kCacheFile, "\x01\x02 not json");
    auto fresh = Make(File("good.json", R"({"key": "value"})"));
    EXPECT_TRUE(app.log().Contains("ignoring the cache"));
    EXPECT_EQ(fresh->GetValue("key"), "");
    EXPECT_EQ(Fetch(*fresh).lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(fresh->GetValue("key"), "value");
}

// Serialising the values of a document tens of thousands of levels deep would overflow the stack:
// from a file, a server or the cache it is refused and the values in force stay.
TEST_F(DesktopRemoteConfig, DeeplyNestedDocumentsAreRefused) {
    const std::string deep =
        R"({"name": "Deep", "popups": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
    auto good = Make(File("good.json", kDocument));
    ASSERT_EQ(Fetch(*good).lastFetchStatus, LastFetchStatus::Success);
    LocalHttpServer server({{"/deep", {200, deep}}});
    for (const std::string& source : {File("deep.json", deep), server.Url("/deep")}) {
        SCOPED_TRACE(source);
        app.log().Clear();
        auto backend = Make(source);
        EXPECT_EQ(Fetch(*backend).lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_TRUE(app.log().Contains("nested deeper than 64 levels"));
        EXPECT_EQ(backend->GetValue("name"), "Quillo");
    }
    ExpectCacheIgnored(deep, "nested deeper than 64 levels");
}

// A file source is read only when it is a regular file within the size cap: a pipe would hang
// the fetch and the exit, a device would never end, a huge file would be cached and parsed.
TEST_F(DesktopRemoteConfig, OnlyRegularFilesWithinTheCapAreRead) {
    auto good = Make(File("good.json", kDocument));
    ASSERT_EQ(Fetch(*good).lastFetchStatus, LastFetchStatus::Success);
    auto fifo = app.dataDir() / "pipe.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge =
        R"({"name": ")" + std::string(DesktopRemoteConfigAnalytics::kMaxDocumentBytes, 'x') + "\"}";
    const std::pair<std::string, const char*> cases[] = {
        {fifo.string(), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {app.dataDir().string(), "Is a directory"},
        {File("huge.json", huge), "larger than 4194304 bytes"},
    };
    for (const auto& [source, warning] : cases) {
        SCOPED_TRACE(source);
        app.log().Clear();
        auto backend = Make(source);
        EXPECT_EQ(Fetch(*backend).lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_TRUE(app.log().Contains(warning));
        EXPECT_EQ(backend->GetValue("name"), "Quillo");
    }
    ExpectCacheIgnored(huge, "larger than 4194304 bytes");
}

// A body that says it is too large is refused before it comes, so a retry costs no download.
TEST_F(DesktopRemoteConfig, ABodyTooLargeIsRefusedOnItsLength) {
    LocalHttpServer server(
        {{"/huge", {200, "{}", 0, "", DesktopRemoteConfigAnalytics::kMaxDocumentBytes + 1}}});
    auto backend = Make(server.Url("/huge"));
    EXPECT_EQ(Fetch(*backend).lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_TRUE(app.log().Contains("larger than 4194304 bytes"));
}

TEST_F(DesktopRemoteConfig, OtherSchemesAreRefusedForThePackagedConfiguration) {
    for (const char* source : {"ftp://example.com/config.json", "FILE:///etc/hostname"}) {
        SCOPED_TRACE(source);
        app.log().Clear();
        auto backend = Make(source);
        EXPECT_TRUE(app.log().Contains("refusing the source"));
        EXPECT_EQ(Fetch(*backend).lastFetchStatus, LastFetchStatus::Success);
        EXPECT_FALSE(backend->GetValue("AdSettings").empty());
    }
}

// Plain http can be read or changed on the way, so it is fetched only from this machine or when
// the options allow it, and a redirect goes to https alone unless they do.
TEST_F(DesktopRemoteConfig, PlainHttpIsFetchedOnlyFromThisMachineOrWhenAllowed) {
    const struct {
        const char* source;
        bool allowHttp;
        bool refused;
    } cases[] = {
        {"http://example.com/config.json", false, true},
        {"HTTP://user:secret@example.com/config.json", false, true},
        {"http://example.com/config.json", true, false},
        {"https://example.com/config.json", false, false},
        {"http://127.0.0.1:9/config.json", false, false},
        {"http://127.8.0.1/config.json", false, false},
        {"http://localhost/config.json", false, false},
        {"http://[::1]:9/config.json", false, false},
        {"http://127.0.0.1.example.com/config.json", false, true},
        {"http://localhost.example.com/config.json", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        app.log().Clear();
        auto backend = Make(c.source, 5, c.allowHttp);
        EXPECT_EQ(app.log().Contains("refusing the source"), c.refused);
        EXPECT_FALSE(app.log().Contains("secret"));
    }
    LocalHttpServer server({
        {"/config", {200, kDocument}},
        {"/moved", {302, "", 0, "Location: /config\r\n"}},
    });
    for (bool allowHttp : {false, true}) {
        SCOPED_TRACE(allowHttp);
        auto backend = Make(server.Url("/moved"), 5, allowHttp);
        EXPECT_EQ(Fetch(*backend).lastFetchStatus,
                  allowHttp ? LastFetchStatus::Success : LastFetchStatus::Failure);
    }
}

TEST_F(DesktopRemoteConfig, ThePackagedConfigurationHoldsEveryDocumentTheAppReads) {
    auto backend = Make("");
    ASSERT_EQ(Fetch(*backend).lastFetchStatus, LastFetchStatus::Success);
    auto document = [&](const char* key) { return json::parse(backend->GetValue(key)); };
    EXPECT_TRUE(document("popups")["popups"].is_array());
    EXPECT_TRUE(document("games_settings")[0]["id"].is_string());
    EXPECT_TRUE(document("AdSettings")["TimeBetweenFullScreenAds"].is_number());
    EXPECT_EQ(document("CollapsibleSettings")["Enabled"], 0) << "no enlarged banner over play";
    EXPECT_FALSE(document("CrossPromoOffer")["GameInfoList"].empty());
}

TEST_F(DesktopRemoteConfig, EventsAreAppendedInOrderWithTheirKinds) {
    auto backend = Make("");
    backend->LogEvent("ad_impression",
                      {{"ad_platform", "Admob"}, {"value", 0.0015}, {"count", int64_t(3)}});
    backend->LogEvent("no_internet_connection");
    backend->LogEvent("first_open", {{"x", "y"}});
    auto lines =
        testing_support::ReadJsonLines(app.dataDir() / DesktopRemoteConfigAnalytics::kEventsFile);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]["time"].is_string());
    EXPECT_EQ(lines[0]["name"], "ad_impression");
    EXPECT_EQ(lines[0]["params"], json::parse(R"([
        {"name": "ad_platform", "kind": "string", "value": "Admob"},
        {"name": "value", "kind": "double", "value": 0.0015},
        {"name": "count", "kind": "integer", "value": 3}])"));
    EXPECT_EQ(lines[1]["name"], "no_internet_connection");
    EXPECT_TRUE(lines[1]["params"].empty());
    // A reserved name: the backend records its own error event instead.
    EXPECT_EQ(lines[2]["name"], "error");
    EXPECT_EQ(lines[2]["params"][1]["value"], "first_open");
    EXPECT_EQ(app.log().texts(engine::LogLevel::Warning).size(), 1u);
}

}  // namespace
