/*
 * Turns the outcome of each fetch into values, a fetch status and a call of `done`, all kept in
 * one shared State. FetchAndActivate starts the request, Fetched unpacks its answer, and
 * State::Answer decides between the document and the packaged values; GetValue and info read
 * whatever it left there. The request holds its own reference to the State, so an answer still has
 * a place to go if the backend is destroyed first. Events take a separate path, through the limits
 * into a file.
 */
#include "WebRemoteConfigAnalytics.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"
#include "platform/AnalyticsLimits.h"
#include "platform/Device.h"

namespace platform {

namespace {

using engine::Log;

// The fetch's answer comes on the main thread (there is no other); it is handed on as a
// completed fetch of the desktop would be.
void Fetched(emscripten_fetch_t* fetch) {
    auto* state = static_cast<std::shared_ptr<WebRemoteConfigAnalytics::State>*>(fetch->userData);
    std::string body(fetch->data ? fetch->data : "", size_t(fetch->numBytes));
    int status = fetch->status;
    // Closing frees the fetch and its data, so the body and the status are copied out before it.
    emscripten_fetch_close(fetch);
    (*state)->Answer(status, body);
    // Frees only the pointer FetchAndActivate allocated for this request; the State lives on while
    // the backend holds it.
    delete state;
}

}  // namespace

WebRemoteConfigAnalytics::WebRemoteConfigAnalytics(std::filesystem::path dataFolder)
    : events_("analytics.jsonl", std::move(dataFolder)) {}

void WebRemoteConfigAnalytics::State::Answer(int status, std::string_view body) {
    std::string error;
    std::optional<RemoteValues::Values> fetched;
    // Status 0 means no HTTP answer came. The size is checked before parsing: 4 << 20 is 4194304
    // bytes, which still passes, and one byte more is refused.
    if (status != 200)
        error = status ? engine::Format("HTTP status {0}", status) : "no answer";
    else if (body.size() > kMaxDocumentBytes)
        error = engine::Format("the document is larger than {0} bytes", kMaxDocumentBytes);
    else
        fetched = RemoteValues::Parse(body, error);
    if (fetched) {
        values = std::move(*fetched);
        info = {LastFetchStatus::Success, FetchFailureReason::Invalid};
        Log::Info("[RemoteConfig] activated {0} values from {1}", values.size(), kDocument);
    } else {
        Log::Warning("[RemoteConfig] fetch from {0} failed: {1}; using the packaged configuration",
                     kDocument, error);
        info = {LastFetchStatus::Failure,
                status == 429 ? FetchFailureReason::Throttled : FetchFailureReason::Error};
        // If the packaged document is missing or does not parse, `values` stays as it was, for
        // instance from an earlier successful fetch.
        auto packaged = engine::Resources::Load(kPackagedConfig, {".json"});
        std::string reason;
        auto own = packaged ? RemoteValues::Parse(packaged->bytes, reason) : std::nullopt;
        if (own) values = std::move(*own);
    }
    // Moved out before the call, so a `done` that starts another fetch can store its new callback
    // without replacing the one running.
    if (auto call = std::move(done)) call();
}

void WebRemoteConfigAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    engine::MainThread::Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

BackendApp WebRemoteConfigAnalytics::DefaultApp() const {
    return {"[DEFAULT]", Device::Get().facts().appId};
}

void WebRemoteConfigAnalytics::SetConsent(ConsentType type, ConsentStatus status) {
    Log::Info("[Analytics] consent {0}: {1}", Name(type),
              status == ConsentStatus::Granted ? "granted" : "denied");
}

void WebRemoteConfigAnalytics::FetchAndActivate(std::function<void()> done) {
    state_->info.lastFetchStatus = LastFetchStatus::Pending;
    state_->done = std::move(done);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = kTimeoutMs;
    attr.onsuccess = Fetched;
    // Failures share the success handler; Answer tells them apart by the status.
    attr.onerror = Fetched;
    attr.userData = new std::shared_ptr<State>(state_);
    emscripten_fetch(&attr, kDocument);
}

std::string WebRemoteConfigAnalytics::GetValue(std::string_view key) const {
    auto it = state_->values.find(key);
    return it == state_->values.end() ? std::string() : it->second;
}

void WebRemoteConfigAnalytics::LogEvent(std::string_view name,
                                        const std::vector<EventParameter>& parameters) {
    events_.Append(AnalyticsLimits::Record(name, parameters));
}

void WebRemoteConfigAnalytics::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

}  // namespace platform
