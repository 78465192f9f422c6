#pragma once
// The mediation SDK (LevelPlay): its own calls and events, as its adapter uses them. The app
// installs the implementation at start-up (InstallServices).
//
// Calls are made on the main thread, and the SDK raises every event on the main thread too,
// never from inside the call that caused it: the adapter handles them directly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MobileAds.h"
#include "engine/render/Rect.h"

namespace platform {

enum class LevelPlayBannerSize { BANNER, LARGE, RECTANGLE, SMART };
std::string_view LevelPlayBannerSizeName(LevelPlayBannerSize size);

// What the SDK says of the ad an event concerns.
struct LevelPlayAdInfo {
    std::string adUnit;  // the ad unit's id
    std::string adNetwork;
};

struct LevelPlayError {
    int code = 0;
    std::string description;
};

// The rewarded placement whose reward was granted.
struct LevelPlayPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// Impression-level revenue, in US dollars.
struct LevelPlayImpressionData {
    std::string auctionId, adUnit, adNetwork, instanceName, instanceId, placement, precision;
    std::optional<double> revenue;  // none when the network does not report it
};

// The SDK's events; an empty function is no subscription.
struct LevelPlayListener {
    std::function<void()> onInitialized;
    std::function<void(const LevelPlayImpressionData&)> onImpressionData;

    std::function<void(const LevelPlayAdInfo&)> onBannerLoaded, onBannerClicked,
        onBannerScreenPresented, onBannerScreenDismissed, onBannerLeftApplication;
    std::function<void(const LevelPlayError&)> onBannerLoadFailed;

    std::function<void(const LevelPlayAdInfo&)> onInterstitialReady, onInterstitialOpened,
        onInterstitialClicked, onInterstitialShowSucceeded, onInterstitialClosed;
    std::function<void(const LevelPlayError&)> onInterstitialLoadFailed;
    std::function<void(const LevelPlayError&, const LevelPlayAdInfo&)> onInterstitialShowFailed;

    std::function<void(const LevelPlayAdInfo&)> onRewardedOpened, onRewardedClosed,
        onRewardedAvailable;
    std::function<void()> onRewardedUnavailable;
    std::function<void(const LevelPlayError&, const LevelPlayAdInfo&)> onRewardedShowFailed;
    std::function<void(const LevelPlayPlacement&, const LevelPlayAdInfo&)> onRewardedGranted,
        onRewardedClicked;
};

class LevelPlay {
public:
    virtual ~LevelPlay() = default;

    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    // Replaces every subscription; an empty listener removes them all.
    virtual void SetListener(LevelPlayListener listener) = 0;
    // A diagnostic of the mediation set-up; it only logs.
    virtual void ValidateIntegration() = 0;
    // onInitialized follows once the SDK is ready.
    virtual void Init(const std::string& appKey) = 0;
    virtual std::string PluginVersion() const = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // Shows itself once loaded, unless hidden first.
    virtual void LoadBanner(LevelPlayBannerSize size, AdPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;

    // What the SDK shows above the app, as MobileAds reports it.
    virtual bool fullScreenAdShowing() const { return false; }
    virtual std::optional<engine::Rect> closeButton() const { return std::nullopt; }
    virtual std::vector<engine::Rect> bannerRects() const { return {}; }

    // The installed SDK; until one is installed (or after Set(nullptr)), a NullLevelPlay.
    static LevelPlay& Get();
    static void Set(std::unique_ptr<LevelPlay> service);
};

}  // namespace platform
