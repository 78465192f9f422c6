/*
 * Translates mediation calls into calls on the sandbox ad SDK and its answers back into mediation
 * events. Answers arrive on the sandbox's thread, and each is wrapped by Later, PaidLater or
 * OnMain, which post it to the main thread before the listener or the ad slots are touched. One
 * banner, one interstitial and one rewarded ad are held at a time, and a new load replaces the one
 * before. Init, the loads and the shows also leave their lines in the trace of the sandbox SDK.
 */
#include "SandboxLevelPlay.h"

#include <cmath>

#include "engine/core/MainThread.h"
#include "platform/Device.h"

namespace platform {

using nlohmann::ordered_json;
using L = LevelPlayListener;

namespace {

// The mediation SDK reports its revenue in dollars.
SandboxProfile Renamed(SandboxProfile profile) {
    profile.network = SandboxLevelPlay::kNetwork;
    profile.currency = "USD";
    return profile;
}

AdSize SizeOf(LevelPlayBannerSize size) {
    switch (size) {
        case LevelPlayBannerSize::BANNER:
            return AdSize::Banner();
        case LevelPlayBannerSize::LARGE:
            return {AdSize::Kind::Fixed, 320, 90};
        case LevelPlayBannerSize::RECTANGLE:
            return {AdSize::Kind::Fixed, 300, 250};
        case LevelPlayBannerSize::SMART:
            break;
    }
    // The screen's width; 90 dp tall where the screen is taller than 720 dp at the density
    // rounded to a whole number, else 50.
    const DeviceFacts& f = Device::Get().facts();
    // At 420 dpi the ratio 2.625 rounds to 3, so the limit is 2160 pixels: a screen 2400 pixels
    // tall gets 90 dp, one of 1920 gets 50.
    float scale = std::nearbyint(f.dpi / 160);
    return AdSize::FullWidth(scale * 720 < float(f.screenHeight) ? 90 : 50);
}

// The mediation SDK's names of its ad units and their default placements.
std::string AdUnitOf(SandboxFormat format) {
    return format == SandboxFormat::Rewarded ? "rewarded_video"
                                             : std::string(SandboxFormatName(format));
}

std::string PlacementOf(SandboxFormat format) {
    switch (format) {
        case SandboxFormat::Banner:
            return "DefaultBanner";
        case SandboxFormat::Rewarded:
            return "DefaultRewardedVideo";
        default:
            return "DefaultInterstitial";
    }
}

LevelPlayError ErrorOf(const AdError& error) {
    return {error.code, error.message};
}

const LevelPlayError kNothingToShow{509, "Show Fail - No ads to show"};

}  // namespace

// Renamed works on a copy, so the adapter's name can still be read from `profile` afterwards.
SandboxLevelPlay::SandboxLevelPlay(SandboxProfile profile, std::filesystem::path dataFolder,
                                   uint64_t seed)
    : ads_(Renamed(profile), std::move(dataFolder), seed),
      adapter_(profile.adapter),
      self_(std::make_shared<SandboxLevelPlay*>(this)) {}

SandboxLevelPlay::~SandboxLevelPlay() {
    *self_ = nullptr;
}

void SandboxLevelPlay::OnMain(std::function<void(SandboxLevelPlay&)> work) {
    // The work holds the shared box and not `this`, and looks into it when it runs, not when it is
    // posted. The box is not locked, so this relies on the SDK being destroyed on the main thread.
    engine::MainThread::Post([self = self_, work = std::move(work)] {
        if (*self) work(**self);
    });
}

void SandboxLevelPlay::SetMetaData(const std::string& key, const std::string& value) {
    ads_.TraceCall("meta_data", {{"key", key}, {"value", value}});
}

void SandboxLevelPlay::ValidateIntegration() {
    ads_.TraceCall("validate_integration", {{"result", "sandbox adapters verified"}});
}

void SandboxLevelPlay::Init(const std::string& appKey) {
    ads_.TraceCall("init", {{"appKey", appKey}});
    ads_.Initialize(Later(&L::onInitialized));
}

void SandboxLevelPlay::OnApplicationPause(bool paused) {
    ads_.TraceCall(paused ? "app_paused" : "app_resumed");
}

LevelPlayAdInfo SandboxLevelPlay::InfoOf(SandboxFormat format) const {
    return {AdUnitOf(format), adapter_};
}

std::function<void(const AdValue&)> SandboxLevelPlay::PaidLater(SandboxFormat format) {
    return [this, format](const AdValue& value) {
        // The value is copied into the work, since the reference may not outlast this call.
        OnMain([format, value](SandboxLevelPlay& sdk) { sdk.Paid(format, value); });
    };
}

void SandboxLevelPlay::Paid(SandboxFormat format, const AdValue& value) {
    // Stays empty when the banner was destroyed before this work ran; the event then still goes
    // out, without an auction id or a network.
    AdResponseInfo response;
    if (format == SandboxFormat::Banner && banner_)
        response = banner_->ResponseInfo();
    else if (format != SandboxFormat::Banner)
        if (const auto& ad = format == SandboxFormat::Rewarded ? rewarded_ : interstitial_)
            response = ad->ResponseInfo();
    LevelPlayImpressionData data;
    data.auctionId = response.responseId;
    data.adUnit = AdUnitOf(format);
    data.adNetwork = response.mediationAdapterClassName;
    data.instanceName = adapter_;
    data.instanceId = "sandbox-" + std::string(SandboxFormatName(format));
    data.placement = PlacementOf(format);
    data.precision = "BID";
    // Micros are millionths of the currency unit: 12500 become 0.0125 dollars.
    data.revenue = double(value.valueMicros) / 1e6;
    Emit(&L::onImpressionData, data);
}

// --- Banner

void SandboxLevelPlay::LoadBanner(LevelPlayBannerSize size, AdPosition position) {
    // Scheduled work can keep the old banner alive after the pointer moves on. Once destroyed, a
    // load still under way for it ends without events.
    if (banner_) banner_->Destroy();
    banner_ = ads_.CreateBanner(PlacementOf(SandboxFormat::Banner), SizeOf(size), position);
    LevelPlayAdInfo info = InfoOf(SandboxFormat::Banner);
    // The listener has to be in place before the load, whose answer is passed to it. The ad info
    // is the same for each event, so it is built once and copied into them.
    banner_->SetListener(
        {Later(&L::onBannerLoaded, info),
         [this](const AdError& error) { Later(&L::onBannerLoadFailed, ErrorOf(error))(); },
         {},
         Later(&L::onBannerClicked, info),
         Later(&L::onBannerScreenPresented, info),
         Later(&L::onBannerScreenDismissed, info),
         PaidLater(SandboxFormat::Banner)});
    banner_->Load({});
}

void SandboxLevelPlay::DisplayBanner() {
    // A banner counts as visible from its creation and appears as soon as it has loaded, so this
    // matters after HideBanner.
    if (banner_) banner_->Show();
}

void SandboxLevelPlay::HideBanner() {
    if (banner_) banner_->Hide();
}

void SandboxLevelPlay::DestroyBanner() {
    if (banner_) banner_->Destroy();
    // With the pointer gone, showing and hiding do nothing until the next LoadBanner.
    banner_.reset();
}

// --- Interstitial and rewarded video

std::shared_ptr<FullScreenAd>& SandboxLevelPlay::AdOf(FullScreenAdType type) {
    // Returns the slot itself, so that OnFullScreenLoaded can replace what it holds.
    return type == FullScreenAdType::Rewarded ? rewarded_ : interstitial_;
}

void SandboxLevelPlay::LoadFullScreen(FullScreenAdType type) {
    std::string unit = PlacementOf(SandboxFormatOf(type));
    ads_.LoadFullScreenAd(
        type, unit, {}, [this, type](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
            // The slots are changed on the main thread alone. Loads do not cancel one another: of
            // two under way, the one answered last ends up in the slot.
            OnMain([type, ad, e](SandboxLevelPlay& sdk) { sdk.OnFullScreenLoaded(type, ad, e); });
        });
}

void SandboxLevelPlay::OnFullScreenLoaded(FullScreenAdType type, std::shared_ptr<FullScreenAd> ad,
                                          std::optional<AdError> error) {
    bool rewarded = type == FullScreenAdType::Rewarded;
    // A failed load returns before the slot is touched, so an ad loaded earlier stays and can
    // still be shown. The rewarded event carries no error.
    if (!ad) {
        if (rewarded) return Emit(&L::onRewardedUnavailable);
        return Emit(&L::onInterstitialLoadFailed, ErrorOf(error.value_or(AdError{})));
    }
    SandboxFormat format = SandboxFormatOf(type);
    LevelPlayAdInfo info = InfoOf(format);
    auto failed = [this, info, rewarded](const AdError& e) {
        // Later only builds the function; the call at the end posts the event.
        Later(rewarded ? &L::onRewardedShowFailed : &L::onInterstitialShowFailed, ErrorOf(e),
              info)();
    };
    if (rewarded)
        ad->SetListener(
            {Later(&L::onRewardedOpened, info),
             failed,
             {},
             Later(&L::onRewardedClicked, LevelPlayPlacement{PlacementOf(format)}, info),
             Later(&L::onRewardedClosed, info),
             PaidLater(format)});
    else
        ad->SetListener({Later(&L::onInterstitialOpened, info), failed,
                         Later(&L::onInterstitialShowSucceeded, info),
                         Later(&L::onInterstitialClicked, info),
                         Later(&L::onInterstitialClosed, info), PaidLater(format)});
    // The slot is filled before the event is raised, so a listener that shows the ad straight from
    // its ready event finds it there.
    AdOf(type) = std::move(ad);
    Emit(rewarded ? &L::onRewardedAvailable : &L::onInterstitialReady, info);
}

bool SandboxLevelPlay::IsInterstitialReady() const {
    // A shown ad stays in the slot, where Paid reads its response, but CanShow is false from then
    // on; so holding an ad is not enough to be ready.
    return interstitial_ && interstitial_->CanShow();
}

void SandboxLevelPlay::LoadInterstitial() {
    LoadFullScreen(FullScreenAdType::Interstitial);
}

void SandboxLevelPlay::ShowInterstitial() {
    // An ad that was already shown goes this way too, and reports the failure itself through its
    // listener.
    if (interstitial_) return interstitial_->Show();
    Later(&L::onInterstitialShowFailed, kNothingToShow, InfoOf(SandboxFormat::Interstitial))();
}

bool SandboxLevelPlay::IsRewardedVideoAvailable() const {
    return rewarded_ && rewarded_->CanShow();
}

void SandboxLevelPlay::LoadRewardedVideo() {
    LoadFullScreen(FullScreenAdType::Rewarded);
}

void SandboxLevelPlay::ShowRewardedVideo() {
    LevelPlayAdInfo info = InfoOf(SandboxFormat::Rewarded);
    if (!rewarded_) return Later(&L::onRewardedShowFailed, kNothingToShow, info)();
    // The reward arrives on the sandbox's thread when the countdown ends, not when the ad is
    // closed, so it can come before the closed event.
    rewarded_->Show([this, info](const AdReward& reward) {
        LevelPlayPlacement placement{PlacementOf(SandboxFormat::Rewarded), reward.type,
                                     int(reward.amount)};
        Later(&L::onRewardedGranted, placement, info)();
    });
}

}  // namespace platform
