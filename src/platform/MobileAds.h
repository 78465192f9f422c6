#pragma once
// The mobile ad SDK: what the ad network adapter passes to it and gets back. The app installs the
// implementation at start-up (InstallServices).
//
// Calls are made on the main thread. Callbacks and completions may arrive on any thread (the
// SDK's own threads), never from inside the call that caused them: the adapter posts each one to
// the main thread (engine::MainThread::Post) before it touches any state. After Destroy() an ad
// object delivers no more callbacks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rect.h"

namespace platform {

// A request configuration tag. Unspecified leaves the choice to the SDK.
enum class AdTag { Unspecified = -1, False = 0, True = 1 };
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
std::string_view AdTagName(AdTag tag);
std::string_view MaxAdContentRatingName(MaxAdContentRating rating);

// Applies to every later request.
struct AdRequestConfiguration {
    AdTag tagForChildDirectedTreatment = AdTag::Unspecified;
    AdTag tagForUnderAgeOfConsent = AdTag::Unspecified;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
};

// One ad request; extras are passed to the network as they are ("npa", "collapsible").
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// Where a banner sits on the screen.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft, TopRight, BottomLeft, BottomRight, Center };
std::string_view AdPositionName(AdPosition position);

// A banner size in density-independent pixels (160 per inch).
struct AdSize {
    enum class Kind { Fixed, AnchoredAdaptive, FullWidth };
    Kind kind = Kind::Fixed;
    int width = 320,
        height = 50;  // AnchoredAdaptive: the SDK picks the height; FullWidth: the width

    static AdSize Banner() { return {Kind::Fixed, 320, 50}; }
    static AdSize Leaderboard() { return {Kind::Fixed, 728, 90}; }
    // The full screen width in the current orientation.
    static AdSize FullWidthAdaptive() { return {Kind::AnchoredAdaptive, 0, 0}; }
    // The full screen width at a fixed height.
    static AdSize FullWidth(int height) { return {Kind::FullWidth, 0, height}; }
};

enum class FullScreenAdType { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
std::string_view FullScreenAdTypeName(FullScreenAdType type);

struct AdError {
    int code = 0;
    std::string message;
};

// A paid event: the value in micro-units of the currency (1500 EUR micros = 0.0015 EUR).
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// The network's answer to a request that filled.
struct AdResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;
};

struct BannerListener {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onOpened;  // the banner opened full-screen content
    std::function<void()> onClosed;  // ... and it was closed
    std::function<void(const AdValue&)> onPaid;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    // Set before Load(); later calls replace it for later callbacks.
    virtual void SetListener(BannerListener listener) = 0;
    // Shows itself when the load fills unless hidden first.
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // Empty until a load fills.
    virtual AdResponseInfo ResponseInfo() const = 0;
};

struct FullScreenAdListener {
    std::function<void()> onOpened;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void(const AdValue&)> onPaid;
};

// A loaded interstitial, rewarded, rewarded interstitial or app-open ad. It shows once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual FullScreenAdType type() const = 0;
    virtual void SetListener(FullScreenAdListener listener) = 0;
    virtual bool CanShow() const = 0;
    // `onReward` is called for the rewarded formats when the user has earned the reward.
    virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual AdResponseInfo ResponseInfo() const = 0;
};

// Either the ad or the error.
using FullScreenAdLoadCallback =
    std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

class MobileAds {
public:
    virtual ~MobileAds() = default;

    // Only applies on iOS: pause the app while a full-screen ad shows.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual AdRequestConfiguration RequestConfiguration() const = 0;
    // `completion` runs once, when the SDK is ready.
    virtual void Initialize(std::function<void()> completion) = 0;
    virtual std::string PluginVersion() const = 0;

    virtual std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual void LoadFullScreenAd(FullScreenAdType type, std::string unitId,
                                  const AdRequest& request,
                                  FullScreenAdLoadCallback completion) = 0;

    // What the SDK shows above the app, in screen pixels (origin bottom left), for automated
    // play and tests; an SDK that cannot tell reports nothing on screen.
    virtual bool fullScreenAdShowing() const { return false; }
    // The full-screen ad's close button, once it has appeared.
    virtual std::optional<engine::Rect> closeButton() const { return std::nullopt; }
    virtual std::vector<engine::Rect> bannerRects() const { return {}; }
    // The collapse control of an enlarged collapsible banner, while one shows.
    virtual std::optional<engine::Rect> bannerCollapseControl() const { return std::nullopt; }

    // The installed SDK; until one is installed (or after Set(nullptr)), a NullMobileAds.
    static MobileAds& Get();
    static void Set(std::unique_ptr<MobileAds> service);
};

}  // namespace platform
