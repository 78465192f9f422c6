#pragma once
// The remote-configuration and analytics backend on a desktop.
//
// Remote values come from a JSON object that maps keys to values; a value that is itself an
// object or an array is kept as its JSON text, any other as its text. The source is a file or an
// http(s) URL (`--remote-config`), or else the packaged "config/remote_config.json". Fetches run
// on a worker thread (HTTP through libcurl, with a time-out) and answer on the main thread. A
// fetch that cannot reach or read its document reports `Failure` (reason `Throttled` for HTTP
// 429, `Error` otherwise) and keeps the values active before it. The last good document is
// cached in the data folder and activated when the backend is created, as the real SDK keeps its
// activated values across runs, so a source that is down on the next start still has values.
//
// Events are appended to analytics.jsonl in the data folder, one JSON object a line, in the
// order logged: {"time": ..., "name": ..., "params": [{"name", "kind", "value"}, ...]}, after the
// backend's limits have been applied as AnalyticsLimits describes (each violation is a warning).
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "JsonLinesFile.h"
#include "WorkerThreads.h"
#include "engine/io/FileCaps.h"
#include "platform/RemoteConfigAnalytics.h"
#include "platform/RemoteValues.h"

namespace platform {

class DesktopRemoteConfigAnalytics : public RemoteConfigAnalytics {
public:
    struct Options {
        std::string source;                // a file or an http(s) URL; empty: the packaged one
        std::filesystem::path dataFolder;  // empty: the preferences' folder
        double timeoutSeconds = 10;        // a whole HTTP fetch, connection included
        bool allowHttp = false;            // plain http from anywhere, and redirects to it
    };
    static constexpr const char* kPackagedConfig = "config/remote_config";
    static constexpr const char* kCacheFile = "remote_config_cache.json";
    static constexpr const char* kEventsFile = "analytics.jsonl";
    // A remote document larger than this, from a server, a file or the cache, is not one.
    static constexpr size_t kMaxDocumentBytes = engine::FileCaps::kDocument;

    DesktopRemoteConfigAnalytics() : DesktopRemoteConfigAnalytics(Options{}) {}
    explicit DesktopRemoteConfigAnalytics(Options options);
    // Stops the fetches under way and waits for their threads.
    ~DesktopRemoteConfigAnalytics() override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    BackendApp DefaultApp() const override;
    void SetConsent(ConsentType type, ConsentStatus status) override;
    void FetchAndActivate(std::function<void()> done) override;
    RemoteConfigInfo info() const override;
    std::string GetValue(std::string_view key) const override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
    void LogEvent(std::string_view name) override;

    using Values = RemoteValues::Values;

private:
    // What the main thread and the answers of the workers share; touched on the main thread only.
    struct State {
        Values values;
        RemoteConfigInfo info;
    };
    struct Source {
        enum class Kind { File, Url, Missing } kind;
        std::string location;
    };
    static Source ResolveSource(const std::string& source, bool allowHttp);
    void LoadCache();

    Options options_;
    Source source_;
    std::shared_ptr<State> state_;
    JsonLinesFile events_;
    WorkerThreads workers_;  // last: joined before the rest goes
};

}  // namespace platform
