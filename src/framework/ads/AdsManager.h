#pragma once
// The one entry point for advertising: a state object per format, each bound to the network
// adapter of the device's region; ad phases by accumulated play time, pacing of fullscreen ads,
// app-open ads on returns to the app, and a queue that lets one format load at a time. It passes
// its initialization once every network SDK in use is ready; another component starts it.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ads/AdCallbackInfo.h"
#include "framework/ads/AdFormat.h"
#include "framework/ads/AdFormatAppOpen.h"
#include "framework/ads/AdFormatBanner.h"
#include "framework/ads/AdFormatBase.h"
#include "framework/ads/AdFormatInterstitial.h"
#include "framework/ads/AdFormatRewarded.h"
#include "framework/ads/AdFormatRewardedInterstitial.h"
#include "framework/ads/AdRevenueData.h"
#include "framework/ads/AdsConfiguration.h"
#include "framework/ads/AdsNetwork.h"
#include "framework/ads/LocationInfo.h"
#include "framework/foundation/InitializableSystem.h"

namespace Quillomar {

class AdsManager : public SingletonInitializableSystem<AdsManager> {
public:
    enum class InitMode : int32_t { NONE = -1, NORMAL = 0 };
    using AdPhaseChanged = engine::Event<AdPhase>;
    using LogSent = engine::Event<const std::string&, int32_t>;
    using NetworkSlots = std::array<engine::Ref<AdsNetwork>, kAdFormatCount>;

    static constexpr std::string_view PLAYED_TIME_PPKEY = "cXv5U8)@VRAkguWez5+g90%";
    static constexpr int32_t PHASES_ELAPSED_SECONDS = 10;
    // The debug panel's packaged template; builds for stores have none.
    static constexpr const char* kDebuggerTemplate = "AdsManagerDebugger";

    AdsManager();
    ~AdsManager() override;

    // Scene data. The network per format, indexed by AdFormat; an empty slot leaves the format
    // unused in that region.
    NetworkSlots m_worldWideAdsNetworks;
    NetworkSlots m_russiaAdsNetworks;
    bool m_queueRequests = true;
    bool m_enableDebugger = false;
    bool m_testAds = false;
    bool m_avoidNoAdsPhaseForTest = false;
    LocationInfo::Region m_debugRegion = LocationInfo::Region::NONE;
    // An app-open ad is tried on every this-many-th return to the app; 0 never.
    int32_t m_appOpenAdFrequency = 2;

    AdPhaseChanged OnAdPhaseChanged;
    LogSent OnLogSent;
    engine::Event<const AdRevenueData&> OnPaidEvent;
    engine::Event<> OnRewardEarned;
    engine::Event<const std::string&, double> OnRewardAmountEarned;

    AdFormatBanner& banner() const;
    AdFormatInterstitial& interstitial() const;
    AdFormatRewarded& rewarded() const;
    AdFormatRewardedInterstitial& rewardedInterstitial() const;
    AdFormatAppOpen& appOpen() const;
    AdFormatBase& GetAdFormatBase(AdFormat format) const;
    bool queueRequests() const { return m_queueRequests; }
    bool isDebuggerActive() const;
    bool TestAds() const { return m_testAds; }
    AdPhase CurrentAdPhase() const { return m_currentAdPhase; }
    float TimeBetweenFullScreenAdShow() const { return m_adsConfig.TimeBetweenFullScreenAds; }
    const AdsConfiguration& AdsConfig() const { return m_adsConfig; }
    BannerType currentBanner() const { return m_currentBanner; }
    const std::vector<engine::Ref<AdsNetwork>>& adsNetworks() const { return m_adsNetworks; }
    const NetworkSlots& regionAdsNetworks() const { return m_regionAdsNetworks; }
    int32_t lastStoredTime() const { return m_lastStoredTime; }
    // Returns to the foreground counted so far (the launch's own resumption is none).
    int32_t appClosedTimes() const { return m_appClosedTimes; }

    // Set-up and control.
    void Initialize(InitMode initMode);
    void SetInitMode(InitMode initMode) { m_initMode = initMode; }
    void SetAdsConfiguration(const AdsConfiguration& config) { m_adsConfig = config; }
    // Marks the coming absence from the app as the app's own doing: the return shows no
    // app-open ad. Call it before sending the user out of the app.
    void SetAppPausedInternally() { m_appPausedInternally = true; }
    void UnsetAppPausedInternally() { m_appPausedInternally = false; }
    bool appPausedInternally() const { return m_appPausedInternally; }
    void ShowDebugger();
    void HideDebugger();
    // Switches a build keeps for the ads of its own (the debug panel's), applied to each manager
    // as it wakes, before it chooses its region's networks.
    using StoredSwitches = std::function<void(AdsManager&)>;
    static void SetStoredSwitches(StoredSwitches apply) { storedSwitches_ = std::move(apply); }
    // Releases the ads of every started network that no format uses.
    void ShutdownUnusedSystems();

    // The ad log: the engine log (when asked) and OnLogSent, with the format the line concerns
    // as context (NONE for none). Safe to call without a manager.
    static void Log(std::string_view message, AdFormat context = AdFormat::NONE,
                    bool toEngineLog = true);

    // The request queue: true when the load start waits behind another format's load. A queued
    // start answers whether it started a load; one that did not hands on to the next.
    bool TryEnqueueRequest(std::function<bool()> callback);
    void AdvanceRequestQueue();
    bool IsAnyFormatRequested() const;
    void CallRewardedEarnedEvent(const AdReward& reward);
    void AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data);
    static bool IsTablet();
    // Real time since start when the last paced fullscreen ad closed.
    float lastTimeFullScreenAdShown() const { return m_lastTimeFullScreenAdShown; }

    // Banner.
    void ShowBanner(bool collapsible = false);
    void HideBanner();
    void DestroyBanner();
    void LoadBanner() { Load(AdFormat::BANNER); }
    bool IsBannerShowing() const;
    float GetBannerHeight() const;

    // Interstitial.
    bool WillInterstitialBeShown() const;
    void ShowInterstitialAd() { ShowInterstitial(); }
    void ShowInterstitial();
    void LoadInterstitial() { Load(AdFormat::INTERSTITIAL); }

    // Rewarded formats; the callback runs when the reward is granted.
    void ShowRewarded(std::function<void()> callback = nullptr);
    void LoadRewarded() { Load(AdFormat::REWARDED); }
    void ShowRewardedInterstitial(std::function<void()> callback = nullptr);
    void LoadRewardedInterstitial() { Load(AdFormat::REWARDED_INTERSTITIAL); }

    // App-open.
    void ShowAppOpenAd();
    void LoadAppOpen() { Load(AdFormat::APP_OPEN); }
    int32_t GetAppOpenAdFrequency() const { return m_appOpenAdFrequency; }

    void Load(AdFormat format);

protected:
    void Awake() override;
    void Start() override;
    void Initialize() override { Initialize(m_initMode); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ChooseRegionNetworks();
    void CollectActiveNetworks();
    void CreateFormats();
    void InitializeAdSystem();
    void SubscribeFormatEvents();
    void ComputeStartingPhase();
    void UpdateFullScreenAdShownTime();
    bool HasFullScreenAdTimePassed() const;
    void OnAppResumed();
    engine::Routine PhaseTimer(int32_t step);
    engine::Routine CheckNetworksInitialization();

    std::array<std::unique_ptr<AdFormatBase>, kAdFormatCount> adFormats;
    std::vector<engine::Ref<AdsNetwork>> m_adsNetworks;
    NetworkSlots m_regionAdsNetworks;
    std::deque<std::function<bool()>> ad_request_queue;
    InitMode m_initMode = InitMode::NONE;
    AdPhase m_currentAdPhase = AdPhase::NORMAL_CPM;
    float m_lastTimeFullScreenAdShown = 0;
    AdsConfiguration m_adsConfig;
    int32_t m_lastStoredTime = 0;
    engine::RoutineHandle m_phaseRoutine;
    std::vector<AdFormat> m_autoRequestAdFormats = {AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                                    AdFormat::REWARDED_INTERSTITIAL,
                                                    AdFormat::APP_OPEN};
    BannerType m_currentBanner = BannerType::NONE;
    int32_t m_appClosedTimes = 0;
    bool m_appJustLaunchedPause = true;
    bool m_appPausedInternally = false;
    std::function<void()> m_rewardedCallback;
    engine::Ref<engine::GameObject> m_debuggerObject;
    static inline StoredSwitches storedSwitches_;
};

std::string_view Name(AdsManager::InitMode mode);

}  // namespace Quillomar
