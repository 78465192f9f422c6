#include "DesktopRemoteConfigAnalytics.h"

#include <nlohmann/json.hpp>

#include "HttpTransport.h"
#include "engine/core/MainThread.h"
#include "engine/io/File.h"
#include "engine/io/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "platform/AnalyticsLimits.h"
#include "platform/Device.h"
#include "platform/UrlScheme.h"

namespace platform {

namespace {

using engine::Log;

constexpr size_t kMaxDocumentBytes = DesktopRemoteConfigAnalytics::kMaxDocumentBytes;

std::string TooLarge() {
    return engine::Format("the document is larger than {0} bytes", kMaxDocumentBytes);
}

// One attempt: the document's text and values, or why there are none.
struct Fetched {
    bool ok = false;
    std::string text;
    DesktopRemoteConfigAnalytics::Values values;
    FetchFailureReason reason = FetchFailureReason::Error;
    std::string error;
    std::string cacheError;  // why the cache could not be written; empty when it was
};

Fetched Failed(std::string error, FetchFailureReason reason = FetchFailureReason::Error) {
    Fetched f;
    f.reason = reason;
    f.error = std::move(error);
    return f;
}

Fetched Succeeded(std::string text) {
    Fetched f;
    f.ok = true;
    f.text = std::move(text);
    return f;
}

// Blocking; runs on a worker thread. The source itself was vetted.
Fetched Get(const std::string& url, double timeoutSeconds, bool allowHttp,
            const std::atomic<bool>& cancel) {
    HttpResult got = HttpGet(url, {timeoutSeconds, kMaxDocumentBytes, allowHttp}, cancel);
    // Both special cases must come before the general one. An oversized body and a 429 also arrive
    // with ok false, and the plain branch would report the 429 as Error instead of Throttled.
    if (got.tooLarge) return Failed(TooLarge());
    if (got.status == 429) return Failed("HTTP 429", FetchFailureReason::Throttled);
    if (!got.ok) return Failed(got.error);
    return Succeeded(std::move(got.body));
}

// A file's text when it is a regular file no larger than a document may be.
std::optional<std::string> ReadDocument(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    auto text = engine::File::Read(path, kMaxDocumentBytes, ec);
    if (!text) error = "cannot read the file: " + engine::File::Why(ec, kMaxDocumentBytes);
    return text;
}

// The whole attempt; runs on a worker thread. A good document replaces the cache.
Fetched Fetch(const std::string& location, bool url, double timeoutSeconds, bool allowHttp,
              const std::filesystem::path& cachePath, const std::atomic<bool>& cancel) {
    Fetched got;
    if (url) {
        got = Get(location, timeoutSeconds, allowHttp, cancel);
    } else {
        std::string error;
        auto read = ReadDocument(location, error);
        got = read ? Succeeded(std::move(*read)) : Failed(error);
    }
    if (!got.ok) return got;
    std::string error;
    auto values = RemoteValues::Parse(got.text, error);
    if (!values) return Failed(error);
    got.values = std::move(*values);
    std::error_code ec;
    // The cache is replaced whole, so a crash leaves either the old one or the new one.
    if (!cachePath.empty() && !engine::File::Write(cachePath, got.text, ec))
        got.cacheError = ec.message();
    return got;
}

}  // namespace

DesktopRemoteConfigAnalytics::DesktopRemoteConfigAnalytics(Options options)
    : options_(std::move(options)),
      source_(ResolveSource(options_.source, options_.allowHttp)),
      state_(std::make_shared<State>()),
      events_(kEventsFile, options_.dataFolder) {
    LoadCache();
}

DesktopRemoteConfigAnalytics::~DesktopRemoteConfigAnalytics() = default;

// Text without a scheme is a file path, and a fetchable URL is kept as it is. A refused scheme,
// such as "ftp", warns and falls through to the packaged configuration; an empty source gets there
// without a warning.
DesktopRemoteConfigAnalytics::Source DesktopRemoteConfigAnalytics::ResolveSource(
    const std::string& source, bool allowHttp) {
    std::string scheme = UrlScheme(source).value_or("");
    if (!source.empty() && scheme.empty()) return {Source::Kind::File, source};
    if (IsFetchable(source, allowHttp)) return {Source::Kind::Url, source};
    if (scheme == "http")
        Log::Warning(
            "[RemoteConfig] refusing the source {0}: plain http is fetched only from this machine "
            "unless allowed; using the packaged configuration",
            Shown(source));
    else if (!scheme.empty())
        Log::Warning(
            "[RemoteConfig] refusing the source {0}: only http and https URLs are fetched; "
            "using the packaged configuration",
            Shown(source));
    auto packaged = engine::Resources::Resolve(kPackagedConfig, {".json"});
    // The name is kept so that FetchAndActivate can say what is absent.
    if (!packaged) return {Source::Kind::Missing, kPackagedConfig};
    return {Source::Kind::File, packaged->string()};
}

void DesktopRemoteConfigAnalytics::LoadCache() {
    auto folder = JsonLinesFile::DataFolder(options_.dataFolder);
    if (folder.empty()) return;
    auto path = folder / kCacheFile;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::string error;
    auto text = ReadDocument(path, error);
    auto values = text ? RemoteValues::Parse(*text, error) : std::nullopt;
    if (!values) {
        Log::Warning("[RemoteConfig] ignoring the cache {0}: {1}", path.string(), error);
        return;
    }
    state_->values = std::move(*values);
    Log::Info("[RemoteConfig] activated {0} cached values", state_->values.size());
}

void DesktopRemoteConfigAnalytics::CheckAndFixDependencies(
    std::function<void(DependencyStatus)> done) {
    // Nothing to install on a desktop; the answer still comes later, as the SDK's does.
    engine::MainThread::Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

BackendApp DesktopRemoteConfigAnalytics::DefaultApp() const {
    return {"[DEFAULT]", Device::Get().facts().appId};
}

void DesktopRemoteConfigAnalytics::SetConsent(ConsentType type, ConsentStatus status) {
    // The status is only logged; LogEvent writes its events whatever was set here.
    Log::Info("[Analytics] consent {0}: {1}", Name(type),
              status == ConsentStatus::Granted ? "granted" : "denied");
}

// Answers through done on the main thread, never from inside this call. If the workers are stopped
// before a fetch posts its answer, done is not called at all.
void DesktopRemoteConfigAnalytics::FetchAndActivate(std::function<void()> done) {
    state_->info.lastFetchStatus = LastFetchStatus::Pending;
    if (source_.kind == Source::Kind::Missing) {
        Log::Warning("[RemoteConfig] there is no packaged configuration {0}",
                     Shown(source_.location));
        // The status changes at once while done waits its turn, so info() already shows the
        // failure when this call returns.
        state_->info = {LastFetchStatus::Failure, FetchFailureReason::Error};
        engine::MainThread::Post(std::move(done));
        return;
    }
    auto folder = JsonLinesFile::DataFolder(options_.dataFolder);
    auto cachePath = folder.empty() ? std::filesystem::path() : folder / kCacheFile;
    // Everything the worker needs is copied or shared into the lambda. Capturing this instead
    // would leave the posted answer with a dangling pointer once the backend is destroyed.
    workers_.Start([source = source_, timeout = options_.timeoutSeconds,
                    allowHttp = options_.allowHttp, cachePath, state = state_,
                    done = std::move(done)](const std::atomic<bool>& cancel) {
        Fetched fetched = Fetch(source.location, source.kind == Source::Kind::Url, timeout,
                                allowHttp, cachePath, cancel);
        if (!cancel.load()) {
            engine::MainThread::Post([fetched, location = source.location, cachePath, state, done] {
                if (!fetched.cacheError.empty())
                    Log::Warning("[RemoteConfig] cannot write the cache {0}: {1}",
                                 cachePath.string(), fetched.cacheError);
                if (fetched.ok) {
                    // The whole map is replaced, so a key absent from the new document disappears.
                    // The failure branch leaves the values alone.
                    state->values = fetched.values;
                    state->info = {LastFetchStatus::Success, FetchFailureReason::Invalid};
                    Log::Info("[RemoteConfig] activated {0} values from {1}", fetched.values.size(),
                              Shown(location));
                } else {
                    state->info = {LastFetchStatus::Failure, fetched.reason};
                    Log::Warning("[RemoteConfig] fetch from {0} failed: {1}", Shown(location),
                                 fetched.error);
                }
                // Called last, so info() and GetValue() already give the new state inside the
                // callback.
                done();
            });
        }
    });
}

RemoteConfigInfo DesktopRemoteConfigAnalytics::info() const {
    return state_->info;
}

// An unknown key gives an empty string, so the caller cannot tell it from a key whose text is
// empty or from one that was null in the document.
std::string DesktopRemoteConfigAnalytics::GetValue(std::string_view key) const {
    auto it = state_->values.find(key);
    return it == state_->values.end() ? std::string() : it->second;
}

void DesktopRemoteConfigAnalytics::LogEvent(std::string_view name,
                                            const std::vector<EventParameter>& parameters) {
    events_.Append(AnalyticsLimits::Record(name, parameters));
}

void DesktopRemoteConfigAnalytics::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

}  // namespace platform
