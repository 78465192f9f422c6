#pragma once
// The ad SDK on a desktop: a sandbox that behaves, seen from the app, like the real SDK serving
// test ads. Loads answer after the profile's delay of real time (the engine's clock: virtual when
// headless, so runs are reproducible) and fill at its rate, with its error otherwise; the random
// choices come from the app's seed. Every callback comes from the sandbox's own thread, in the
// frame it is due, while the main thread waits for it, so what the app posts from a callback
// runs in the same later frame on every run.
//
// What it shows is drawn above the whole game: a banner strip marked "Test ad", and full-screen
// test ads with a countdown and a close button that appears after kCloseButtonSeconds. A banner
// asked for as collapsible (the "collapsible" extra) shows enlarged over half the screen until a
// tap on its collapse control, or beside it, collapses it to a normal strip. While a
// full-screen ad shows it takes every press; a tap on its body is a click, a tap on the close
// button closes it. A rewarded ad rewards when its countdown ends. Every request, show and
// callback is appended to ads.jsonl in the data folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The trace lines are written as JSON by this class and the SDKs built on it.
#include <nlohmann/json.hpp>

#include "CallbackThread.h"
#include "FrameTicker.h"
#include "JsonLinesFile.h"
#include "SandboxProfile.h"
#include "engine/render/Rect.h"
#include "engine/ui/ScreenLayer.h"
#include "engine/util/RandomStream.h"
#include "platform/MobileAds.h"

namespace platform {

class SandboxBanner;
class SandboxFullScreenAd;

class SandboxMobileAds : public MobileAds {
public:
    static constexpr const char* kTraceFile = "ads.jsonl";
    static constexpr double kCloseButtonSeconds = 5;
    static constexpr const char* kPluginVersion = "1.0.0-sandbox";

    // An empty `dataFolder` means the preferences' folder.
    SandboxMobileAds(SandboxProfile profile, std::filesystem::path dataFolder, uint64_t seed);
    ~SandboxMobileAds() override;

    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    AdRequestConfiguration RequestConfiguration() const override { return configuration_; }
    void Initialize(std::function<void()> completion) override;
    std::string PluginVersion() const override { return kPluginVersion; }
    std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size,
                                             AdPosition position) override;
    void LoadFullScreenAd(FullScreenAdType type, std::string unitId, const AdRequest& request,
                          FullScreenAdLoadCallback completion) override;

    // What a person sees, in screen pixels (origin bottom left), for tests and the autoplay.
    bool fullScreenAdShowing() const override { return showing_ != nullptr; }
    // Once it has appeared.
    std::optional<engine::Rect> closeButton() const override;
    // The banners on screen.
    std::vector<engine::Rect> bannerRects() const override;
    std::optional<engine::Rect> bannerCollapseControl() const override;

    // A line of the trace for a call of an SDK built on this one: {"event", "network", ...}.
    void TraceCall(std::string_view event,
                   nlohmann::ordered_json fields = nlohmann::ordered_json::object());

private:
    friend class SandboxBanner;
    friend class SandboxFullScreenAd;

    // Work done on the main thread when due; it returns the callback to make, if any.
    using Fire = std::function<std::function<void()>()>;
    struct Scheduled {
        double due;
        uint64_t order;
        Fire fire;
    };
    // What a load decided when it was asked for.
    struct Outcome {
        bool fills;
        int64_t revenueMicros;
    };

    void Schedule(double delay, Fire fire);
    bool Tick();
    void Deliver(double now);
    void TakeTaps();
    void TapBanners(const engine::ScreenLayer::Tap& tap);
    void Countdown(double now);
    void RecordBannerImpressions();

    Outcome Decide(SandboxFormat format);
    AdResponseInfo NextResponse(SandboxFormat format);
    void Trace(std::string_view event, SandboxFormat format, const std::string& unitId,
               nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    void TraceRequest(SandboxFormat format, const std::string& unitId, const AdRequest& request);
    // The paid event of an impression, traced.
    std::function<void()> Paid(SandboxFormat format, const std::string& unitId,
                               std::function<void(const AdValue&)> onPaid, int64_t micros);

    void Open(std::shared_ptr<SandboxFullScreenAd> ad);
    void Dismiss(const SandboxFullScreenAd* ad);
    void Draw() const;
    bool Covers(engine::Vector2 screen) const;
    std::vector<std::shared_ptr<SandboxBanner>> ShownBanners() const;

    SandboxProfile profile_;
    JsonLinesFile trace_;
    engine::RandomStream random_;
    AdRequestConfiguration configuration_;
    bool initialized_ = false;
    std::vector<Scheduled> scheduled_;
    uint64_t scheduledCount_ = 0, responses_ = 0;
    std::vector<std::weak_ptr<SandboxBanner>> banners_;
    std::vector<std::weak_ptr<SandboxFullScreenAd>> fullScreenAds_;
    std::shared_ptr<SandboxFullScreenAd> showing_;
    double shownAt_ = 0;
    engine::ScreenLayer layer_;
    FrameTicker ticker_;
    CallbackThread callbacks_;
};

}  // namespace platform
