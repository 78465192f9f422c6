#pragma once
// One ad format's state machine: an ad shown, loaded or being loaded; loads start through the
// manager's request queue and failed ones retry after a growing delay. The adapter's callbacks
// arrive through the On...Event entry points, on the main thread, and become this format's
// events.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ads/AdCallbackInfo.h"
#include "framework/ads/AdFormat.h"
#include "framework/ads/AdsNetwork.h"

namespace Quillomar {

class AdsManager;

class AdFormatBase {
public:
    virtual ~AdFormatBase() = default;
    AdFormatBase(const AdFormatBase&) = delete;
    AdFormatBase& operator=(const AdFormatBase&) = delete;

    const AdFormat format;
    // The adapter serving this format; none when the region does not use it.
    engine::Ref<AdsNetwork> adsNetwork;
    bool showing = false;
    bool loaded = false;
    bool requested = false;
    float lastTimeRequested = 0;  // real time since start
    float retryDelay = 2;         // seconds before the next load after a failure
    int32_t retryAttemps = 0;     // failed loads in a row, plus one after a success

    engine::Event<> OnLoaded, OnLoadFailed, OnShown, OnClosed, OnClicked, OnImpression;
    // A show that ends without a close: it failed, before or after the ad opened, or its ad
    // went. Whoever waits for the close, or froze the game for the ad, goes on.
    engine::Event<> OnShowFailed;

    bool isUsingFormat() const { return static_cast<bool>(adsNetwork); }
    bool HasFormat();
    // Asks for a new ad unless one is loaded, loading or on screen.
    void UpdateRequest();
    // The deferred load start the request queue runs; false when the format no longer wants
    // a load.
    bool QueueCreate();
    // Shows the loaded ad; false when the SDK is not ready or nothing is loaded.
    bool Show();
    // Releases the ad; one on screen ends its show.
    void Free();
    // Ends a show the ad will not close; nothing when none is under way.
    void AbandonShow();
    void IncreaseAdLoadRetryDelay(int32_t n);
    void ResetAdLoadRetryDelay();

    void OnLoadedEvent(const AdCallbackInfo& info);
    void OnLoadFailedEvent(const AdCallbackInfo& info);
    void OnShowEvent(const AdCallbackInfo& info);
    void OnShowFailedEvent(const AdCallbackInfo& info);
    // A show failure the adapter reports as a load failure, so that the reload backs off: the
    // show ends first, or its retry would find it showing and load nothing.
    void OnShowFailedReloadEvent(const AdCallbackInfo& info);
    void OnImpressionEvent(const AdCallbackInfo& info);
    void OnClosedEvent(const AdCallbackInfo& info);
    void OnClickEvent(const AdCallbackInfo& info);

protected:
    AdFormatBase(AdFormat format, AdsManager& manager);

    // The adapter's operations for this format.
    virtual bool HasFormat(AdsNetwork& network) = 0;
    virtual bool IsLoaded(AdsNetwork& network) = 0;
    virtual void Show(AdsNetwork& network) = 0;
    virtual void Create(AdsNetwork& network) = 0;
    virtual void Destroy(AdsNetwork& network) = 0;

    // The reward entry point of the rewarded formats.
    void RewardEarned(const AdCallbackInfo& info, const AdReward& reward);
    // "[<format>.<entry>]<description>", through the manager's log.
    void LogCallback(const char* entry, const AdCallbackInfo& info) const;
    bool IsSDKReady() const { return adsNetwork && adsNetwork->IsSDKInitialized(); }

    AdsManager& manager;

private:
    engine::Routine RetryAfter(float delay);
};

}  // namespace Quillomar
