/*
 * Plays an ad network that answers by itself a set number of frames after each call. Create logs
 * the request and starts Answer, which marks the ad loaded or reports a failure; Show starts Open
 * for a fullscreen ad, and Close ends it when the test asks. Events go to the formats of
 * AdsManager::Instance(), so a manager must exist whenever one is raised.
 */
#include "ScriptedNetwork.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ads_test {

using Quillomar::AdsManager;

namespace {
Quillomar::AdFormatBase& FormatOf(AdFormat format) {
    return AdsManager::Instance()->GetAdFormatBase(format);
}
}  // namespace

int ScriptedNetwork::CreatesOf(AdFormat format) const {
    return int(std::count_if(creates.begin(), creates.end(),
                             [&](const Request& r) { return r.format == format; }));
}

void ScriptedNetwork::Close(AdFormat format) {
    FormatOf(format).OnClosedEvent(Info());
}

void ScriptedNetwork::InitializeSDK() {
    ++sdkStarts;
    if (initFrames >= 0) StartRoutine(ReportReady());
}

void ScriptedNetwork::DestroyAllAdFormats() {
    ++destroyedAll;
    adLoaded = {};
}

Quillomar::AdCallbackInfo ScriptedNetwork::Info(std::string error) const {
    return {name, "unit-1", std::move(error)};
}

engine::Routine ScriptedNetwork::ReportReady() {
    co_await engine::Frames(initFrames);
    OnSDKInitializedEvent();
}

void ScriptedNetwork::Create(AdFormat format) {
    creates.push_back({format, engine::Time::realtimeSinceStartup()});
    mostLoading = std::max(mostLoading, ++loading);
    auto& script = fills[size_t(format)];
    // The result is taken at the request and not at the answer, so overlapping loads of one format
    // use the script in request order.
    bool fill = script.empty() || script.front();
    if (!script.empty()) script.pop_front();
    StartRoutine(Answer(format, fill));
}

engine::Routine ScriptedNetwork::Answer(AdFormat format, bool fill) {
    co_await engine::Frames(loadFrames);
    --loading;
    if (fill) {
        adLoaded[size_t(format)] = true;
        FormatOf(format).OnLoadedEvent(Info());
        co_return;
    }
    if (format == AdFormat::BANNER && failedBannerCountsAsLoaded) adLoaded[size_t(format)] = true;
    FormatOf(format).OnLoadFailedEvent(Info("No fill"));
}

void ScriptedNetwork::Show(AdFormat format) {
    shows.push_back(format);
    // A banner on screen is still the loaded banner; a fullscreen ad is used up by its show.
    if (format != AdFormat::BANNER && opensOnShow) StartRoutine(Open(format));
}

engine::Routine ScriptedNetwork::Open(AdFormat format) {
    co_await engine::NextFrame();
    // Cleared before the events go out, so a handler that asks whether an ad is loaded already
    // gets false.
    adLoaded[size_t(format)] = false;
    FormatOf(format).OnShowEvent(Info());
    FormatOf(format).OnImpressionEvent(Info());
}

}  // namespace ads_test
