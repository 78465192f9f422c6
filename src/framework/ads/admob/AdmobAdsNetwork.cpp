/*
 * Connects the game's ad formats to the AdMob SDK and runs the consent flow. Ad units come from
 * m_ids_current, so SetIds or SetTestIds has to run before an ad is created. The fullscreen
 * formats share one set of helpers keyed by AdFormat, while the banner keeps its own view and a
 * destroyed flag. SDK callbacks return through ToMainThread wrappers to the Deliver methods, which
 * look up the AdsManager at that moment. UpdateConsentInfo starts a chain that loads the form,
 * shows it if needed and hands the outcome to ConsentManager.
 */
#include "AdmobAdsNetwork.h"

#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/ConsentManager.h"

namespace Quillomar {

using engine::Log;
using platform::AdTag;

namespace {

AdmobAdsNetwork::AdmobIds TestIds(const std::string& banner, const std::string& interstitial,
                                  std::string rewarded, std::string rewardedInterstitial,
                                  std::string appOpen, std::string native) {
    // The values are positional and must follow the field order of AdmobIds. One unit fills all
    // three price levels, so a change of phase does not change the test unit.
    return {"",
            {banner, banner, banner},
            {interstitial, interstitial, interstitial},
            std::move(rewarded),
            std::move(rewardedInterstitial),
            std::move(appOpen),
            std::move(native)};
}

// The default has to agree with the one in FullScreenAdOf: the type requested here and the slot
// the loaded ad is stored in must belong to the same format.
platform::FullScreenAdType SdkType(AdFormat format) {
    switch (format) {
        case AdFormat::REWARDED:
            return platform::FullScreenAdType::Rewarded;
        case AdFormat::REWARDED_INTERSTITIAL:
            return platform::FullScreenAdType::RewardedInterstitial;
        case AdFormat::APP_OPEN:
            return platform::FullScreenAdType::AppOpen;
        default:
            return platform::FullScreenAdType::Interstitial;
    }
}

bool IsRewardedFormat(AdFormat format) {
    return format == AdFormat::REWARDED || format == AdFormat::REWARDED_INTERSTITIAL;
}

bool ChildDirected() {
    return ConsentManager::IsChildDirected("AdmobAdsNetwork");
}

// Without a consent manager the user counts as outside the GDPR, which leaves the under-age tag of
// RequestConfiguration at its default.
bool UserUnderGDPR() {
    const ConsentManager* consent = ConsentManager::Instance();
    return consent && consent->isUserUnderGDPR();
}

// Callers here pass only false, for a flow that ends without an answer; a flow with one ends
// through EndConsentProcessWithAnswer.
void EndConsentProcess(bool success) {
    if (ConsentManager* consent = ConsentManager::Instance()) consent->ConsentProcessEnd(success);
}

// What the consent SDK now says about ads ends the flow.
void EndConsentProcessWithAnswer() {
    if (ConsentManager* consent = ConsentManager::Instance())
        consent->ConsentAnswered(platform::ConsentInfo::Get().CanRequestAds());
}

// Takes the optional as the SDK gives it, so callers can pass every result through without testing
// it first; no error logs nothing.
void LogFormError(const std::optional<platform::FormError>& error) {
    if (!error) return;
    Log::Error("Error loading consent form. Error code: " + std::to_string(error->code) +
               ". Error msg:" + error->message);
}

}  // namespace

AdmobAdsNetwork::AdmobIds AdmobAdsNetwork::AndroidTestIds() {
    return TestIds(
        "ca-app-pub-3940256099942544/6300978111", "ca-app-pub-3940256099942544/1033173712",
        "ca-app-pub-3940256099942544/5224354917", "ca-app-pub-3940256099942544/5354046379",
        "ca-app-pub-3940256099942544/9257395921", "ca-app-pub-3940256099942544/2247696110");
}

AdmobAdsNetwork::AdmobIds AdmobAdsNetwork::IOSTestIds() {
    return TestIds(
        "ca-app-pub-3940256099942544/2934735716", "ca-app-pub-3940256099942544/4411468910",
        "ca-app-pub-3940256099942544/1712485313", "ca-app-pub-3940256099942544/6978759866",
        "ca-app-pub-3940256099942544/5575463023", "ca-app-pub-3940256099942544/3986624511");
}

// Copies the whole set, so later edits to the scene data take effect only after another call. An
// ad already requested keeps the unit it was created with.
void AdmobAdsNetwork::SetIds() {
    m_ids_current = IsIOSBuild() ? m_ids_iOS : m_ids_android;
}

void AdmobAdsNetwork::SetTestIds() {
    m_ids_current = IsIOSBuild() ? m_testiOSIDs : m_testAdroidIDs;
}

// --- Start of the SDK

platform::AdRequestConfiguration AdmobAdsNetwork::RequestConfiguration() const {
    platform::AdRequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = ChildDirected() ? AdTag::True : AdTag::False;
    configuration.maxAdContentRating = platform::MaxAdContentRating::G;
    // The under-age tag repeats the child-directed answer, but only for users under the GDPR. That
    // flag is set in OnConsentInfoUpdated, so a configuration built before the consent answer can
    // lack the tag.
    if (UserUnderGDPR())
        configuration.tagForUnderAgeOfConsent = configuration.tagForChildDirectedTreatment;
    return configuration;
}

void AdmobAdsNetwork::InitializeSDK() {
    auto& sdk = platform::MobileAds::Get();
    sdk.SetiOSAppPauseOnBackground(true);
    AdsManager::Log("[" + NetworkName() + "] Initializing...");
    // The configuration is set before Initialize so that the SDK starts with the child-directed
    // tag and the content rating in place.
    sdk.SetRequestConfiguration(RequestConfiguration());
    // OnSDKReady runs as a posted main-thread task, and not at all if the adapter is gone by then.
    sdk.Initialize(ToMainThread<>([](AdmobAdsNetwork& adapter) { adapter.OnSDKReady(); }));
}

void AdmobAdsNetwork::OnSDKReady() {
    AdsManager::Log("[" + NetworkName() + "] Initialization SUCCESS. Version " +
                    platform::MobileAds::Get().PluginVersion());
    OnSDKInitializedEvent();
}

platform::AdRequest AdmobAdsNetwork::RequestBuilder(bool collapsible) const {
    platform::AdRequest request;
    if (ChildDirected()) request.extras["npa"] = "1";
    // A position other than top or bottom adds no collapsible extra, so the request goes out as
    // one for a plain banner.
    if (collapsible && m_bannerPosition == platform::AdPosition::Top)
        request.extras["collapsible"] = "top";
    else if (collapsible && m_bannerPosition == platform::AdPosition::Bottom)
        request.extras["collapsible"] = "bottom";
    return request;
}

// Returns a reference into the caller's set, which must outlive its use. Without a manager, or in
// any phase other than the high and medium ones, the normal unit is chosen.
const std::string& AdmobAdsNetwork::SelectAdIdFromCurrentPhase(const PhasesAdIds& ids) {
    const AdsManager* manager = AdsManager::Instance();
    AdPhase phase = manager ? manager->CurrentAdPhase() : AdPhase::NORMAL_CPM;
    if (phase == AdPhase::HIGH_CPM) return ids.high;
    if (phase == AdPhase::MEDIUM_CPM) return ids.medium;
    return ids.normal;
}

// --- Banner

bool AdmobAdsNetwork::IsBannerAdLoaded() {
    // A created banner counts even while loading or after a failed load, so that no second one
    // is requested until this one is destroyed.
    return m_bannerAd && !m_bannerDestroyed;
}

float AdmobAdsNetwork::GetDP() {
    // The condition groups as (adaptive or tablet) ? 90 : 50. An adaptive banner therefore reports
    // 90 on a phone too, and 50 is left to a standard banner on a phone.
    return m_bannerSize == BannerSize::ADAPTIVE || AdsManager::IsTablet() ? 90 : 50;
}

platform::AdSize AdmobAdsNetwork::BannerAdSize() const {
    if (m_bannerSize == BannerSize::ADAPTIVE) return platform::AdSize::FullWidthAdaptive();
    return AdsManager::IsTablet() ? platform::AdSize::Leaderboard() : platform::AdSize::Banner();
}

void AdmobAdsNetwork::SystemCreateBanner() {
    const std::string& unitId = SelectAdIdFromCurrentPhase(m_ids_current.banner);
    m_bannerAd = platform::MobileAds::Get().CreateBanner(unitId, BannerAdSize(), m_bannerPosition);
    // Clearing the flag together with storing the new view makes IsBannerAdLoaded true from here
    // on, before anything has loaded.
    m_bannerDestroyed = false;
    // The listener is attached before Load so that no early callback is missed. Its entries are
    // positional, and the order differs from the fullscreen listener's: here Opened comes after
    // Clicked. Most entries share one type, so the compiler would not notice a swap.
    m_bannerAd->SetListener(
        {Posted(AdFormat::BANNER, SdkEvent::Loaded),
         PostedError(AdFormat::BANNER, SdkEvent::LoadFailed),
         Posted(AdFormat::BANNER, SdkEvent::Impression),
         Posted(AdFormat::BANNER, SdkEvent::Clicked), Posted(AdFormat::BANNER, SdkEvent::Opened),
         Posted(AdFormat::BANNER, SdkEvent::Closed), PostedPaid(AdFormat::BANNER)});
    const AdsManager* manager = AdsManager::Instance();
    m_bannerAd->Load(
        RequestBuilder(manager && manager->currentBanner() == BannerType::COLLAPSIBLE));
}

void AdmobAdsNetwork::SystemShowBanner() {
    if (m_bannerAd) m_bannerAd->Show();
}

void AdmobAdsNetwork::SystemHideBanner() {
    if (m_bannerAd) m_bannerAd->Hide();
}

// The view stays stored after its destruction; the flag alone tells IsBannerAdLoaded that it is
// gone, and the next SystemCreateBanner replaces it.
void AdmobAdsNetwork::SystemDestroyBanner() {
    if (!m_bannerAd) return;
    m_bannerAd->Destroy();
    m_bannerDestroyed = true;
}

// --- Fullscreen formats

std::shared_ptr<platform::FullScreenAd>& AdmobAdsNetwork::FullScreenAdOf(AdFormat format) {
    switch (format) {
        case AdFormat::REWARDED:
            return m_rewardedAd;
        case AdFormat::REWARDED_INTERSTITIAL:
            return m_rewardedInterstitialAd;
        case AdFormat::APP_OPEN:
            return m_appOpenAd;
        default:
            return m_interstitialAd;
    }
}

// A filled slot is not enough, since neither showing nor destroying an ad empties it; CanShow has
// the last word.
bool AdmobAdsNetwork::IsFullScreenAdLoaded(AdFormat format) {
    const auto& ad = FullScreenAdOf(format);
    return ad && ad->CanShow();
}

// The result arrives later in OnFullScreenAdLoaded. The lambda captures the format by value
// because this call has long returned by then.
void AdmobAdsNetwork::CreateFullScreenAd(AdFormat format, const std::string& unitId) {
    platform::MobileAds::Get().LoadFullScreenAd(
        SdkType(format), unitId, RequestBuilder(false),
        ToMainThread<std::shared_ptr<platform::FullScreenAd>, std::optional<platform::AdError>>(
            [format](AdmobAdsNetwork& adapter, const std::shared_ptr<platform::FullScreenAd>& ad,
                     const std::optional<platform::AdError>& error) {
                adapter.OnFullScreenAdLoaded(format, ad, error);
            }));
}

void AdmobAdsNetwork::OnFullScreenAdLoaded(AdFormat format,
                                           std::shared_ptr<platform::FullScreenAd> ad,
                                           std::optional<platform::AdError> error) {
    // A result with neither ad nor error counts as a failure too, with an empty message. The slot
    // is left alone, so an ad from an earlier load stays in it.
    if (error || !ad) {
        Deliver(format, SdkEvent::LoadFailed, error ? error->message : "");
        return;
    }
    // Entries are positional here as well: opened, failed to show, impression, clicked, closed,
    // paid. The listener is in place before the ad becomes reachable through its slot, so it
    // cannot be shown unheard.
    ad->SetListener({Posted(format, SdkEvent::Opened), PostedError(format, SdkEvent::FailedToShow),
                     Posted(format, SdkEvent::Impression), Posted(format, SdkEvent::Clicked),
                     Posted(format, SdkEvent::Closed), PostedPaid(format)});
    // Storing comes before delivering because CallbackInfo reads the response from the slot; the
    // other way round, the Loaded event would carry the previous ad's response, or an empty one.
    FullScreenAdOf(format) = std::move(ad);
    Deliver(format, SdkEvent::Loaded, "");
}

void AdmobAdsNetwork::ShowFullScreenAd(AdFormat format) {
    const auto& ad = FullScreenAdOf(format);
    // An empty slot ends the call silently: no FailedToShow event is delivered, so callers should
    // ask IsFullScreenAdLoaded first.
    if (!ad) return;
    // The reward comes through a callback given to Show rather than through the listener, which is
    // why the two rewarded formats take a branch of their own.
    if (IsRewardedFormat(format))
        ad->Show(ToMainThread<platform::AdReward>(
            [format](AdmobAdsNetwork& adapter, const platform::AdReward& reward) {
                adapter.DeliverReward(format, reward);
            }));
    else
        ad->Show();
}

void AdmobAdsNetwork::DestroyFullScreenAd(AdFormat format) {
    if (const auto& ad = FullScreenAdOf(format)) ad->Destroy();
}

bool AdmobAdsNetwork::IsInterstitialAdLoaded() {
    return IsFullScreenAdLoaded(AdFormat::INTERSTITIAL);
}
void AdmobAdsNetwork::SystemShowInterstitial() {
    ShowFullScreenAd(AdFormat::INTERSTITIAL);
}
void AdmobAdsNetwork::SystemDestroyInterstitial() {
    DestroyFullScreenAd(AdFormat::INTERSTITIAL);
}
void AdmobAdsNetwork::SystemCreateInterstitial() {
    // Interstitials, like banners, have one unit per price level, so the phase at the moment of
    // this call decides; the other fullscreen formats have a single unit.
    CreateFullScreenAd(AdFormat::INTERSTITIAL,
                       SelectAdIdFromCurrentPhase(m_ids_current.interstitial));
}

bool AdmobAdsNetwork::IsRewardedAdLoaded() {
    return IsFullScreenAdLoaded(AdFormat::REWARDED);
}
void AdmobAdsNetwork::SystemShowRewarded() {
    ShowFullScreenAd(AdFormat::REWARDED);
}
void AdmobAdsNetwork::SystemDestroyRewarded() {
    DestroyFullScreenAd(AdFormat::REWARDED);
}
void AdmobAdsNetwork::SystemCreateRewarded() {
    CreateFullScreenAd(AdFormat::REWARDED, m_ids_current.rewarded);
}

bool AdmobAdsNetwork::IsRewardedInterstitialAdLoaded() {
    return IsFullScreenAdLoaded(AdFormat::REWARDED_INTERSTITIAL);
}
void AdmobAdsNetwork::SystemShowRewardedInterstitial() {
    ShowFullScreenAd(AdFormat::REWARDED_INTERSTITIAL);
}
void AdmobAdsNetwork::SystemDestroyRewardedInterstitial() {
    DestroyFullScreenAd(AdFormat::REWARDED_INTERSTITIAL);
}
void AdmobAdsNetwork::SystemCreateRewardedInterstitial() {
    CreateFullScreenAd(AdFormat::REWARDED_INTERSTITIAL, m_ids_current.rewardedInterstitial);
}

bool AdmobAdsNetwork::IsAppOpenAdLoaded() {
    return IsFullScreenAdLoaded(AdFormat::APP_OPEN);
}
void AdmobAdsNetwork::SystemShowAppOpenAd() {
    ShowFullScreenAd(AdFormat::APP_OPEN);
}
void AdmobAdsNetwork::SystemDestroyAppOpenAd() {
    DestroyFullScreenAd(AdFormat::APP_OPEN);
}
void AdmobAdsNetwork::SystemCreateAppOpenAd() {
    CreateFullScreenAd(AdFormat::APP_OPEN, m_ids_current.appOpenAd);
}

// Can be called whatever has been created, since each step does nothing for a format without an
// ad. A kept consent form is not touched.
void AdmobAdsNetwork::DestroyAllAdFormats() {
    SystemDestroyBanner();
    SystemDestroyInterstitial();
    SystemDestroyRewarded();
    SystemDestroyRewardedInterstitial();
    SystemDestroyAppOpenAd();
}

// --- Callback translation

std::function<void()> AdmobAdsNetwork::Posted(AdFormat format, SdkEvent event) {
    return ToMainThread<>(
        [format, event](AdmobAdsNetwork& adapter) { adapter.Deliver(format, event, ""); });
}

std::function<void(const platform::AdError&)> AdmobAdsNetwork::PostedError(AdFormat format,
                                                                           SdkEvent event) {
    return ToMainThread<platform::AdError>(
        [format, event](AdmobAdsNetwork& adapter, const platform::AdError& error) {
            adapter.Deliver(format, event, error.message);
        });
}

std::function<void(const platform::AdValue&)> AdmobAdsNetwork::PostedPaid(AdFormat format) {
    return ToMainThread<platform::AdValue>(
        [format](AdmobAdsNetwork& adapter, const platform::AdValue& value) {
            adapter.DeliverPaid(format, value);
        });
}

platform::AdResponseInfo AdmobAdsNetwork::ResponseOf(AdFormat format) {
    // The banner is handled first because FullScreenAdOf would answer with the interstitial's
    // slot. With no ad stored, the response is a default one.
    if (format == AdFormat::BANNER)
        return m_bannerAd ? m_bannerAd->ResponseInfo() : platform::AdResponseInfo{};
    const auto& ad = FullScreenAdOf(format);
    return ad ? ad->ResponseInfo() : platform::AdResponseInfo{};
}

AdCallbackInfo AdmobAdsNetwork::CallbackInfo(AdFormat format, const std::string& error) {
    // The banner's callbacks name no unit; the fullscreen ones carry the current ad's response.
    std::string unitId = format == AdFormat::BANNER ? "" : ResponseOf(format).responseId;
    return {NetworkName(), std::move(unitId), error};
}

void AdmobAdsNetwork::Deliver(AdFormat format, SdkEvent event, const std::string& error) {
    // Looked up at delivery, not when the callback was built: the event was posted, and the
    // manager may have gone in between. It is then dropped.
    AdsManager* manager = AdsManager::Instance();
    if (!manager) return;
    AdFormatBase& target = manager->GetAdFormatBase(format);
    // A load failure names no ad: the stored one is the previous load's.
    AdCallbackInfo info = event == SdkEvent::LoadFailed ? AdCallbackInfo{NetworkName(), "", error}
                                                        : CallbackInfo(format, error);
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when SdkEvent grows.
    switch (event) {
        case SdkEvent::Loaded:
            return target.OnLoadedEvent(info);
        case SdkEvent::LoadFailed:
            return target.OnLoadFailedEvent(info);
        case SdkEvent::Opened:
            return target.OnShowEvent(info);
        case SdkEvent::FailedToShow:
            // A rewarded interstitial that cannot show is loaded again, with the back-off.
            if (format == AdFormat::REWARDED_INTERSTITIAL)
                return target.OnShowFailedReloadEvent(info);
            return target.OnShowFailedEvent(info);
        case SdkEvent::Impression:
            return target.OnImpressionEvent(info);
        case SdkEvent::Clicked:
            return target.OnClickEvent(info);
        case SdkEvent::Closed:
            return target.OnClosedEvent(info);
    }
}

void AdmobAdsNetwork::DeliverReward(AdFormat format, const platform::AdReward& reward) {
    AdsManager* manager = AdsManager::Instance();
    if (!manager) return;
    AdCallbackInfo info = CallbackInfo(format, "");
    AdReward granted{reward.type, reward.amount};
    // Reward events are raised on the two concrete formats instead of through the common base that
    // Deliver uses; any other format is ignored.
    if (format == AdFormat::REWARDED)
        manager->rewarded().OnRewardEarnedEvent(info, granted);
    else if (format == AdFormat::REWARDED_INTERSTITIAL)
        manager->rewardedInterstitial().OnRewardEarnedEvent(info, granted);
}

void AdmobAdsNetwork::DeliverPaid(AdFormat format, const platform::AdValue& value) {
    AdsManager* manager = AdsManager::Instance();
    if (!manager) return;
    platform::AdResponseInfo response = ResponseOf(format);
    AdRevenueData data;
    data.platform = "Admob";
    data.currency = value.currencyCode;
    // Single precision on purpose: the reports carry the value as the SDK's own float does.
    data.revenue = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    data.networkName = response.mediationAdapterClassName;
    data.unitId = response.responseId;
    data.type = std::string(Name(format));
    manager->AdOnPaidEvent({NetworkName(), response.responseId, ""}, data);
}

// --- Consent

void AdmobAdsNetwork::UpdateConsentInfo() {
    platform::ConsentRequestParameters parameters;
    // The tag follows the child-directed answer alone, unlike in RequestConfiguration, because
    // whether the GDPR applies is known only after this update.
    parameters.tagForUnderAgeOfConsent = ChildDirected();
    // The callback holds a Ref and tests it, so an answer that arrives after the adapter is gone
    // does nothing.
    engine::Ref<AdmobAdsNetwork> self = this;
    platform::ConsentInfo::Get().Update(parameters,
                                        [self](std::optional<platform::FormError> error) {
                                            if (self) self->OnConsentInfoUpdated(error);
                                        });
}

// Three ways lead on from here: error code 3 reports the consent as unanswered, any other error
// ends the flow as failed, and success records the GDPR flag and loads the form.
void AdmobAdsNetwork::OnConsentInfoUpdated(const std::optional<platform::FormError>& error) {
    if (error) {
        Log::Error("Error updating consent info. Error code: {0}. Error msg:{1}", error->code,
                   error->message);
        // A publisher's misconfiguration is no reason to keep the ads from starting, but it
        // gives no answer to go by.
        if (error->code == 3) {
            Log::Error("Error {0}: Publishers misconfig. Initialize Ad System", error->code);
            if (ConsentManager* consent = ConsentManager::Instance()) consent->ConsentUnanswered();
            return;
        }
        Log::Error("Error {0}: Unkown", error->code);
        EndConsentProcess(false);
        return;
    }
    auto& info = platform::ConsentInfo::Get();
    auto status = info.privacyOptionsRequirementStatus();
    Log::Info("Consent info updated");
    Log::Info("PrivacyOptionsRequirementStatus: {0}",
              platform::PrivacyOptionsRequirementStatusName(status));
    // Required privacy options stand for a user under the GDPR. The flag is set before the form is
    // requested, so it is already known when the flow ends.
    if (ConsentManager* consent = ConsentManager::Instance())
        consent->SetUserUnderGDPR(status == platform::PrivacyOptionsRequirementStatus::Required);
    engine::Ref<AdmobAdsNetwork> self = this;
    info.LoadConsentForm([self](std::shared_ptr<platform::ConsentForm> form,
                                std::optional<platform::FormError> formError) {
        if (self) self->OnStartupFormLoaded(std::move(form), formError);
    });
}

void AdmobAdsNetwork::OnStartupFormLoaded(std::shared_ptr<platform::ConsentForm> form,
                                          const std::optional<platform::FormError>& error) {
    ConsentManager* consent = ConsentManager::Instance();
    // Enabled ahead of every exit below, so whoever reacts to the end of the flow, such as
    // ModifyConsentButton, already finds it set.
    if (consent) consent->SetConsentFormModificationEnabled();
    LogFormError(error);
    auto& info = platform::ConsentInfo::Get();
    auto status = info.consentStatus();
    Log::Info("[AdsManager] ConsentStatus = {0}", platform::UserConsentStatusName(status));
    // The status decides, not the load error, which is only logged. With consent not required or
    // already obtained, a failed load still ends the flow with the SDK's answer; only when an
    // answer is needed does a missing form end it as failed.
    if (status == platform::UserConsentStatus::NotRequired ||
        status == platform::UserConsentStatus::Obtained) {
        EndConsentProcessWithAnswer();
        return;
    }
    if (!form) {
        EndConsentProcess(false);
        return;
    }
    // The form is stored before the manual check so that ManualConsentFormToInitialize can find
    // it. When that check returns early, the flow stays open, with no outcome reported, until that
    // call shows the form.
    m_consentForm = std::move(form);
    if (consent && consent->manualConsentShow() && !consent->allowToShowConsentForm()) return;
    ShowStartupForm();
}

// Requires m_consentForm to be set; both callers make sure of it.
void AdmobAdsNetwork::ShowStartupForm() {
    engine::Ref<AdmobAdsNetwork> self = this;
    m_consentForm->Show([self](std::optional<platform::FormError> error) {
        if (self) self->OnStartupFormDismissed(error);
    });
}

void AdmobAdsNetwork::OnStartupFormDismissed(const std::optional<platform::FormError>& error) {
    // Dropping the form here means a later ShowConsentForm loads a fresh one instead of showing
    // the form just answered.
    m_consentForm.reset();
    LogFormError(error);
    if (error)
        EndConsentProcess(false);
    else
        EndConsentProcessWithAnswer();
}

void AdmobAdsNetwork::ManualConsentFormToInitialize() {
    // With no form yet, the go-ahead the consent manager holds shows it once it arrives.
    if (m_consentForm) ShowStartupForm();
}

void AdmobAdsNetwork::ShowConsentForm() {
    // A form may be kept from an earlier request, or from a startup flow that waits for its
    // go-ahead; it is shown without another load.
    if (m_consentForm) {
        ShowOnDemandForm();
        return;
    }
    engine::Ref<AdmobAdsNetwork> self = this;
    platform::ConsentInfo::Get().LoadConsentForm([self](std::shared_ptr<platform::ConsentForm> form,
                                                        std::optional<platform::FormError> error) {
        if (!self) return;
        LogFormError(error);
        // A failed load ends here with nothing but the log entry: the user sees no form, and the
        // consent manager is not told.
        if (!form) return;
        self->m_consentForm = std::move(form);
        self->ShowOnDemandForm();
    });
}

void AdmobAdsNetwork::ShowOnDemandForm() {
    // The form stays kept for the next request. Its answer changes no initialization, but for
    // one that waits after a refusal.
    m_consentForm->Show([](std::optional<platform::FormError> error) {
        LogFormError(error);
        const ConsentManager* consent = ConsentManager::Instance();
        if (!error && consent && consent->consentRefused()) EndConsentProcessWithAnswer();
    });
}

}  // namespace Quillomar
