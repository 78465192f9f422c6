/*
 * Decides when each ad format may load and be shown. Awake picks the region's adapters and hands
 * one to each format; Initialize then subscribes to their events, derives the ad phase from stored
 * play time, starts the SDKs and polls until all are ready. Loads go through a first-in, first-out
 * queue that each load result advances. Banners, interstitials and app-open ads are held back in
 * the ad-free phase, interstitials also by the time since the last paced close, and rewarded ads
 * by neither.
 */
#include "AdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "platform/Device.h"

namespace Quillomar {

namespace {
constexpr AdFormat kPacedFormats[] = {AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                      AdFormat::REWARDED_INTERSTITIAL};

AdFormat FormatAt(int index) {
    return static_cast<AdFormat>(index);
}
}  // namespace

std::string_view Name(AdsManager::InitMode mode) {
    return mode == AdsManager::InitMode::NORMAL ? "NORMAL" : "NONE";
}

AdsManager::AdsManager()
    : adFormats{std::make_unique<AdFormatBanner>(*this),
                std::make_unique<AdFormatInterstitial>(*this),
                std::make_unique<AdFormatRewarded>(*this),
                std::make_unique<AdFormatRewardedInterstitial>(*this),
                std::make_unique<AdFormatAppOpen>(*this)} {
    // Started by the scene wiring once consent and the remote settings are in.
    _initializeOnStart = false;
}

AdsManager::~AdsManager() = default;

// The casts in these accessors rely on the constructor's order, which matches the AdFormat values
// from BANNER at 0 to APP_OPEN at 4. Reordering either one means changing the other and these
// indices too.
AdFormatBanner& AdsManager::banner() const {
    return static_cast<AdFormatBanner&>(*adFormats[0]);
}
AdFormatInterstitial& AdsManager::interstitial() const {
    return static_cast<AdFormatInterstitial&>(*adFormats[1]);
}
AdFormatRewarded& AdsManager::rewarded() const {
    return static_cast<AdFormatRewarded&>(*adFormats[2]);
}
AdFormatRewardedInterstitial& AdsManager::rewardedInterstitial() const {
    return static_cast<AdFormatRewardedInterstitial&>(*adFormats[3]);
}
AdFormatAppOpen& AdsManager::appOpen() const {
    return static_cast<AdFormatAppOpen&>(*adFormats[4]);
}
// Takes only the five real formats: NONE is -1 and would turn into a huge index, and Count lies
// one past the end.
AdFormatBase& AdsManager::GetAdFormatBase(AdFormat format) const {
    return *adFormats[static_cast<size_t>(format)];
}

// --- Creation and start ---------------------------------------------------------------------

void AdsManager::Awake() {
    SingletonInitializableSystem<AdsManager>::Awake();
    // Runs before the networks are chosen, so that whatever it changes on the manager already
    // counts in the steps below.
    if (storedSwitches_) storedSwitches_(*this);
    ChooseRegionNetworks();
    CollectActiveNetworks();
    // The region table is indexed by AdFormat value. A format whose entry is null stays unused,
    // and its UpdateRequest returns at once.
    for (int i = 0; i < kAdFormatCount; ++i) adFormats[i]->adsNetwork = m_regionAdsNetworks[i];
}

void AdsManager::ChooseRegionNetworks() {
    LocationInfo location = LocationInfo::Get();
    // NONE means that no region is forced and the detected one stands.
    if (m_debugRegion != LocationInfo::Region::NONE) {
        engine::Log::Info("FORCED REGION: {0}", Name(m_debugRegion));
        location.region = m_debugRegion;
    }
    m_regionAdsNetworks = location.region == LocationInfo::Region::RUSSIA ? m_russiaAdsNetworks
                                                                          : m_worldWideAdsNetworks;
}

void AdsManager::CollectActiveNetworks() {
    m_adsNetworks.clear();
    for (AdsNetwork* network : gameObject()->GetComponents<AdsNetwork>()) {
        // An inactive network stays out of the list, so CheckNetworksInitialization does not wait
        // for an SDK that was never started.
        if (network->IsSDKActive())
            m_adsNetworks.emplace_back(network);
        else
            engine::Log::Error("AdsNetwork " + network->NetworkName() +
                               " SDK is not active. Are you missing a symbol definition?");
    }
}

void AdsManager::Start() {
    if (m_enableDebugger) ShowDebugger();
    // Asleep until the ad system is initialized; a start that came first keeps it awake.
    if (initializationStatus() == InitializationStatus::NONE) SetEnabled(false);
    InitializableSystem::Start();
}

// The first call builds the panel from its template; later ones switch it back on.
void AdsManager::ShowDebugger() {
    if (!m_debuggerObject) m_debuggerObject = engine::Instantiate(kDebuggerTemplate, transform());
    if (!m_debuggerObject) {
        engine::Log::Warning("[AdsManager.ShowDebugger] The ads debug panel is not in this build");
        return;
    }
    m_debuggerObject->SetActive(true);
}

void AdsManager::HideDebugger() {
    if (m_debuggerObject) m_debuggerObject->SetActive(false);
}

bool AdsManager::isDebuggerActive() const {
    return m_debuggerObject && m_debuggerObject->activeInHierarchy();
}

// --- Initialization -------------------------------------------------------------------------

void AdsManager::Initialize(InitMode initMode) {
    Log(engine::Format("Initialization mode: {0}", Name(initMode)));
    InitializeAdSystem();
}

void AdsManager::InitializeAdSystem() {
    // Subscribed before any InitializeSDK call, so that an SDK that reports ready at once still
    // triggers the first loads.
    SubscribeFormatEvents();
    if (m_testAds)
        for (auto& network : m_adsNetworks) network->SetTestIds();
    Log("Device memory: " + engine::ToText(AdsConfiguration::DeviceMemoryGB()) + " GB");
    // Must come before ComputeStartingPhase, which reads the phase lengths this changes.
    if (m_avoidNoAdsPhaseForTest) m_adsConfig.SetAvoidNoAdsPhase();
    ComputeStartingPhase();
    for (auto& network : m_adsNetworks) network->InitializeSDK();
    SetEnabled(true);
    StartRoutine(CheckNetworksInitialization());
}

// Auto-request formats load when their SDK is ready and again after each close; the closes of
// the paced formats time the next interstitial.
void AdsManager::SubscribeFormatEvents() {
    for (int i = 0; i < kAdFormatCount; ++i) {
        AdFormatBase& format = *adFormats[i];
        bool autoRequest = std::find(m_autoRequestAdFormats.begin(), m_autoRequestAdFormats.end(),
                                     FormatAt(i)) != m_autoRequestAdFormats.end();
        // A format left out here loads only when asked, through Load or its own Show.
        if (!format.adsNetwork || !autoRequest) continue;
        format.adsNetwork->OnSDKInitialized.Add(&format, &AdFormatBase::UpdateRequest);
        format.OnClosed.Add(&format, &AdFormatBase::UpdateRequest);
    }
    // Subscribed whether or not a format requests its ads automatically: closing a rewarded ad
    // also pushes back the next interstitial. App-open closes are not counted.
    for (AdFormat paced : kPacedFormats)
        GetAdFormatBase(paced).OnClosed.Add(this, &AdsManager::UpdateFullScreenAdShownTime);
}

void AdsManager::UpdateFullScreenAdShownTime() {
    m_lastTimeFullScreenAdShown = engine::Time::realtimeSinceStartup();
}

engine::Routine AdsManager::CheckNetworksInitialization() {
    for (;;) {
        // With no active network the test is true at once and initialization passes without
        // waiting. A null entry counts as not ready, so polling goes on every second.
        bool allReady = std::all_of(m_adsNetworks.begin(), m_adsNetworks.end(),
                                    [](const auto& n) { return n && n->IsSDKInitialized(); });
        if (allReady) {
            InitializationPass();
            co_return;
        }
        co_await engine::RealSeconds(1);
    }
}

// --- Ad phases ------------------------------------------------------------------------------

void AdsManager::ComputeStartingPhase() {
    m_lastStoredTime = engine::Prefs::GetInt(PLAYED_TIME_PPKEY, 0);
    bool low = m_adsConfig.IsLowMemoryDevice();
    // Phase ends are running sums, made in float so that large lengths cannot overflow an int.
    // With lengths of 60, 120 and 180 s, a stored time of 59 is still NO_ADS, 60 begins HIGH_CPM,
    // 180 begins MEDIUM_CPM and 360 begins NORMAL_CPM.
    float t = float(m_lastStoredTime);
    float noAds = float(m_adsConfig.GetTimeNoAds(low));
    float high = float(m_adsConfig.GetTimeHighCPM(low));
    float medium = float(m_adsConfig.GetTimeMediumCPM(low));
    if (t < noAds)
        m_currentAdPhase = AdPhase::NO_ADS;
    else if (t < noAds + high)
        m_currentAdPhase = AdPhase::HIGH_CPM;
    else if (t < noAds + high + medium)
        m_currentAdPhase = AdPhase::MEDIUM_CPM;
    else
        m_currentAdPhase = AdPhase::NORMAL_CPM;
    // NORMAL_CPM is the last phase, so play time is no longer counted once it is reached.
    if (m_currentAdPhase != AdPhase::NORMAL_CPM)
        m_phaseRoutine = StartRoutine(PhaseTimer(PHASES_ELAPSED_SECONDS));
}

// Counts play time in steps of real time and advances at most one phase per step, so a phase of
// length 0 still lasts one step.
engine::Routine AdsManager::PhaseTimer(int32_t step) {
    const bool low = m_adsConfig.IsLowMemoryDevice();
    while (m_currentAdPhase != AdPhase::NORMAL_CPM) {
        co_await engine::RealSeconds(step);
        m_lastStoredTime = engine::SaturatingAdd(m_lastStoredTime, step);
        // Stored on every step, so an app that is killed loses about one step of play time at
        // most.
        engine::Prefs::SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
        engine::Prefs::Save();
        if (m_lastStoredTime < m_adsConfig.GetPhaseTime(m_currentAdPhase, low)) continue;
        // Relies on the AdPhase values being consecutive, from NO_ADS at -1 up to NORMAL_CPM at 2,
        // where the loop ends.
        m_currentAdPhase = static_cast<AdPhase>(static_cast<int32_t>(m_currentAdPhase) + 1);
        Log(engine::Format("{0} phase started", Name(m_currentAdPhase)));
        OnAdPhaseChanged.Invoke(m_currentAdPhase);
    }
    m_phaseRoutine = {};
}

// --- Log and request queue ------------------------------------------------------------------

void AdsManager::Log(std::string_view message, AdFormat context, bool toEngineLog) {
    if (toEngineLog) engine::Log::Info(message);
    // The engine log line is written even when no manager exists; only the event for listeners
    // needs an instance.
    if (AdsManager* manager = Instance())
        manager->OnLogSent.Invoke(std::string(message), static_cast<int32_t>(context));
}

// A format keeps its flag while its load waits in the queue as well as while it runs, so this can
// be true for either.
bool AdsManager::IsAnyFormatRequested() const {
    return std::any_of(adFormats.begin(), adFormats.end(),
                       [](const auto& format) { return format->requested; });
}

// False tells the caller to start the load itself; true means the callback will start it later. If
// a banner request finds nothing pending, it loads directly, and an interstitial requested
// meanwhile is queued until the banner's result arrives.
bool AdsManager::TryEnqueueRequest(std::function<bool()> callback) {
    if (!m_queueRequests) return false;
    if (!IsAnyFormatRequested()) {
        engine::Log::Info("[AdsManager.TryEnqueueRequest] FALSE");
        return false;
    }
    engine::Log::Info("[AdsManager.TryEnqueueRequest] TRUE");
    ad_request_queue.push_back(std::move(callback));
    return true;
}

// One load result starts the next waiting load. An entry whose format gave up its request
// meanwhile starts nothing, and would leave the ones behind it waiting for a result that never
// comes: move on past it.
void AdsManager::AdvanceRequestQueue() {
    while (!ad_request_queue.empty()) {
        auto start = std::move(ad_request_queue.front());
        // Removed before it runs, because a load that reports its result at once re-enters this
        // method and must not find the same entry again.
        ad_request_queue.pop_front();
        if (start()) return;
    }
}

// --- Loads and shows ------------------------------------------------------------------------

void AdsManager::Load(AdFormat format) {
    AdFormatBase& ad = GetAdFormatBase(format);
    if (!ad.adsNetwork) {
        Log(engine::Format("Not using {0}. Load cancelled", Name(format)), format);
        return;
    }
    if (ad.adsNetwork->IsSDKInitialized()) {
        ad.UpdateRequest();
        return;
    }
    // Removing first keeps a single subscription when Load is called repeatedly or the format
    // already subscribed as an automatic one.
    ad.adsNetwork->OnSDKInitialized.Remove(&ad, &AdFormatBase::UpdateRequest);
    ad.adsNetwork->OnSDKInitialized.Add(&ad, &AdFormatBase::UpdateRequest);
}

void AdsManager::ShowBanner(bool collapsible) {
    if (!banner().isUsingFormat()) {
        Log(engine::Format("Not using {0}. Show cancelled", Name(AdFormat::BANNER)),
            AdFormat::BANNER);
        return;
    }
    // A request made in the ad-free phase is dropped here, not kept for the phase that follows.
    if (m_currentAdPhase == AdPhase::NO_ADS) return;
    // Set before Show, so the type is already in place if that call creates or shows the banner
    // immediately.
    m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
    banner().Show();
}

void AdsManager::HideBanner() {
    if (banner().isUsingFormat() && m_currentAdPhase != AdPhase::NO_ADS) banner().Hide();
}

void AdsManager::DestroyBanner() {
    m_currentBanner = BannerType::NONE;
    if (m_currentAdPhase != AdPhase::NO_ADS && banner().isUsingFormat()) banner().Free();
}

bool AdsManager::IsBannerShowing() const {
    return banner().showing;
}

float AdsManager::GetBannerHeight() const {
    return banner().adsNetwork ? banner().adsNetwork->GetBannerHeight() : 0.0f;
}

bool AdsManager::HasFullScreenAdTimePassed() const {
    // The comparison is strict: with 30 s between ads and a close at 100 s, an interstitial is
    // still refused at 130 s and allowed just after.
    return m_adsConfig.TimeBetweenFullScreenAds <
           engine::Time::realtimeSinceStartup() - m_lastTimeFullScreenAdShown;
}

bool AdsManager::WillInterstitialBeShown() const {
    // Reads the flag kept by the load callbacks. Show asks the adapter again, so a true result
    // here can still end without an ad.
    return m_currentAdPhase != AdPhase::NO_ADS && HasFullScreenAdTimePassed() &&
           interstitial().loaded;
}

void AdsManager::ShowInterstitial() {
    if (WillInterstitialBeShown()) interstitial().Show();
}

// Rewarded ads are the user's own request: no phase or pacing applies.
void AdsManager::ShowRewarded(std::function<void()> callback) {
    // One slot serves both rewarded formats, so a reward goes to the callback of the latest show
    // request. An empty callback is allowed, since it is tested before the call.
    m_rewardedCallback = std::move(callback);
    if (rewarded().isUsingFormat()) rewarded().Show();
}

void AdsManager::ShowRewardedInterstitial(std::function<void()> callback) {
    m_rewardedCallback = std::move(callback);
    if (rewardedInterstitial().loaded) rewardedInterstitial().Show();
}

void AdsManager::CallRewardedEarnedEvent(const AdReward& reward) {
    // The caller's own callback runs before the general events, so listeners see the state it
    // leaves behind.
    if (m_rewardedCallback) m_rewardedCallback();
    OnRewardEarned.Invoke();
    OnRewardAmountEarned.Invoke(reward.label, reward.amount);
}

void AdsManager::ShowAppOpenAd() {
    if (!appOpen().isUsingFormat()) return;
    // Formats call SetAppPausedInternally when an ad opens or is clicked, so coming back from one
    // ad does not bring up another.
    if (m_appPausedInternally) {
        Log("App paused internally/intentionally. Show AppOpenAd cancelled", AdFormat::APP_OPEN);
        return;
    }
    if (m_currentAdPhase != AdPhase::NO_ADS) appOpen().Show();
}

void AdsManager::OnApplicationPause(bool paused) {
    engine::Log::Info("[AdsManager.OnApplicationPause] {0}", paused);
    if (!paused) OnAppResumed();
}

// The resumption reported right after launch does not count; an absence the app caused itself
// shows no app-open ad.
void AdsManager::OnAppResumed() {
    if (m_appJustLaunchedPause) {
        m_appJustLaunchedPause = false;
        return;
    }
    ++m_appClosedTimes;
    // A frequency of 0 turns these ads off and is tested first, as the remainder by 0 is
    // undefined. With 3, every third counted return goes on to ShowAppOpenAd.
    if (m_appOpenAdFrequency == 0 || m_appClosedTimes % m_appOpenAdFrequency != 0) return;
    ShowAppOpenAd();
    m_appPausedInternally = false;
}

// An ad on screen when the manager goes never closes: its show ends here.
void AdsManager::OnDestroy() {
    for (auto& format : adFormats) format->AbandonShow();
}

// --- Revenue, device, shutdown --------------------------------------------------------------

void AdsManager::AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data) {
    Log("[OnPaidEvent]:" + info.Display());
    OnPaidEvent.Invoke(data);
}

bool AdsManager::IsTablet() {
    const auto& facts = platform::Device::Get().facts();
    float w = float(facts.screenWidth), h = float(facts.screenHeight), d = facts.dpi;
    // Without a known density or size the diagonal cannot be worked out, and the device counts as
    // no tablet.
    if (d <= 0 || w <= 0 || h <= 0) return false;
    float diagonal = std::sqrt((w / d) * (w / d) + (h / d) * (h / d));
    float aspect = std::max(w, h) / std::min(w, h);
    // Both tests are needed. A 1600x2560 screen at 320 dpi measures 5 by 8 inches, about 9.4
    // across with aspect 1.6, and is a tablet. A 1080x2400 phone at 400 dpi reaches about 6.6
    // inches, but its aspect of 2.2 rules it out.
    return aspect < 2.0f && diagonal > 6.5f;
}

void AdsManager::ShutdownUnusedSystems() {
    for (auto& network : m_adsNetworks) {
        // A network counts as used when at least one format holds it as its adapter, so one
        // serving only another region's table is shut down.
        bool used = std::any_of(adFormats.begin(), adFormats.end(),
                                [&](const auto& format) { return format->adsNetwork == network; });
        // A null entry is skipped either way: it may match a format without an adapter, and the
        // second test catches it otherwise.
        if (used || !network) continue;
        if (network->IsSDKInitialized())
            network->ShutDown();
        else
            Log(network->NetworkName() + " SDK not initialized. Shut down cancelled");
    }
}

}  // namespace Quillomar
