/*
 * Moves one ad format through request, load, show and close by combining three flags with the
 * adapter's callbacks. UpdateRequest starts a load directly or leaves it with the manager's queue,
 * and each load result clears the request before the queue moves on. A failed load also schedules
 * another UpdateRequest, which does nothing if an ad has been requested, loaded or shown in the
 * meantime.
 */
#include "AdFormatBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"

namespace Quillomar {

AdFormatBase::AdFormatBase(AdFormat format, AdsManager& manager)
    : format(format), manager(manager) {}

bool AdFormatBase::HasFormat() {
    return adsNetwork && HasFormat(*adsNetwork);
}

void AdFormatBase::UpdateRequest() {
    if (showing || requested || !adsNetwork) return;
    if (IsLoaded(*adsNetwork)) {
        AdsManager::Log(
            engine::Format("{0} is already loaded. UpdateRequest cancelled", Name(format)), format);
        return;
    }
    engine::Log::Info("[AdFormatBase.UpdateRequest] Requested {0}", Name(format));
    // The flag must still be unset here: TryEnqueueRequest queues whenever some format has it set,
    // so setting it first would make a lone request wait behind itself.
    if (!manager.TryEnqueueRequest([this] { return QueueCreate(); })) Create(*adsNetwork);
    requested = true;
    lastTimeRequested = engine::Time::realtimeSinceStartup();
}

bool AdFormatBase::QueueCreate() {
    // Free may have withdrawn the request while this callback waited in the queue; false makes
    // AdvanceRequestQueue try the next entry.
    if (!requested || !adsNetwork) return false;
    Create(*adsNetwork);
    return true;
}

bool AdFormatBase::Show() {
    if (!IsSDKReady()) return false;
    if (showing) {
        AdsManager::Log(engine::Format("{0} already being shown. Show ad cancelled", Name(format)),
                        format);
        return true;
    }
    if (IsLoaded(*adsNetwork)) {
        // Set before the adapter call, so a failure reported from inside that call can clear it
        // and is not overwritten.
        showing = true;
        Show(*adsNetwork);
        return true;
    }
    AdsManager::Log(engine::Format("{0} not loaded. Show ad cancelled", Name(format)), format);
    return false;
}

void AdFormatBase::Free() {
    AbandonShow();
    loaded = requested = false;
    if (adsNetwork) Destroy(*adsNetwork);
}

void AdFormatBase::AbandonShow() {
    if (!showing) return;
    // Cleared before the event, so a handler that asks for a new ad is not turned away as still
    // showing.
    showing = false;
    OnShowFailed.Invoke();
}

void AdFormatBase::IncreaseAdLoadRetryDelay(int32_t n) {
    retryAttemps += n;
    // Doubles per failure and stops at 64 s from the sixth attempt on. From the initial count of 0
    // the first failure waits 2 s and the second 4 s; after a success the count restarts at 1, so
    // the next failure waits 4 s.
    retryDelay = std::pow(2.0f, float(std::min(retryAttemps, 6)));
}

void AdFormatBase::ResetAdLoadRetryDelay() {
    retryDelay = 2;
    retryAttemps = 1;
}

void AdFormatBase::LogCallback(const char* entry, const AdCallbackInfo& info) const {
    AdsManager::Log(engine::Format("[{0}.{1}]{2}", Name(format), entry, info.Display()), format);
}

void AdFormatBase::OnLoadedEvent(const AdCallbackInfo& info) {
    LogCallback("OnLoadedEvent", info);
    loaded = true;
    requested = false;
    ResetAdLoadRetryDelay();
    OnLoaded.Invoke();
    manager.AdvanceRequestQueue();
}

void AdFormatBase::OnLoadFailedEvent(const AdCallbackInfo& info) {
    IncreaseAdLoadRetryDelay(1);
    AdsManager::Log(
        engine::Format("[{0}.OnLoadFailedEvent]{1}\nNext load attempt in {2} seconds...",
                       Name(format), info.Display(), retryDelay),
        format);
    loaded = false;
    requested = false;
    OnLoadFailed.Invoke();
    manager.AdvanceRequestQueue();
    manager.StartRoutine(RetryAfter(retryDelay));
}

engine::Routine AdFormatBase::RetryAfter(float delay) {
    co_await engine::RealSeconds(delay);
    UpdateRequest();
}

void AdFormatBase::OnShowEvent(const AdCallbackInfo& info) {
    LogCallback("OnShowEvent", info);
    manager.SetAppPausedInternally();
    showing = true;
    loaded = false;
    OnShown.Invoke();
}

void AdFormatBase::OnShowFailedEvent(const AdCallbackInfo& info) {
    LogCallback("OnShowFailedEvent", info);
    showing = false;
    loaded = false;
    OnShowFailed.Invoke();
}

void AdFormatBase::OnShowFailedReloadEvent(const AdCallbackInfo& info) {
    AbandonShow();
    OnLoadFailedEvent(info);
}

void AdFormatBase::OnImpressionEvent(const AdCallbackInfo& info) {
    LogCallback("OnImpressionEvent", info);
    OnImpression.Invoke();
}

void AdFormatBase::OnClosedEvent(const AdCallbackInfo& info) {
    LogCallback("OnClosedEvent", info);
    showing = false;
    OnClosed.Invoke();
}

void AdFormatBase::OnClickEvent(const AdCallbackInfo& info) {
    LogCallback("OnClickEvent", info);
    manager.SetAppPausedInternally();
    OnClicked.Invoke();
}

void AdFormatBase::RewardEarned(const AdCallbackInfo& info, const AdReward& reward) {
    LogCallback("OnRewardEarnedEvent", info);
    manager.CallRewardedEarnedEvent(reward);
}

}  // namespace Quillomar
