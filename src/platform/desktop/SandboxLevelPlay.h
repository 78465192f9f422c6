#pragma once
// The mediation SDK on a desktop: the sandbox ad SDK (its profile, its test ads on screen and
// its ads.jsonl trace, under the network name "LEVELPLAY") behind the mediation SDK's calls.
// The sandbox answers from its own thread; each answer becomes the mediation event it stands for
// and is raised on the main thread, as the real SDK raises its events. A paid impression becomes
// impression data in US dollars.
#include <filesystem>
#include <memory>

#include "SandboxMobileAds.h"
#include "platform/LevelPlay.h"

namespace platform {

class SandboxLevelPlay : public LevelPlay {
public:
    static constexpr const char* kNetwork = "LEVELPLAY";
    static constexpr const char* kPluginVersion = "8.0.0-sandbox";

    // An empty `dataFolder` means the preferences' folder.
    SandboxLevelPlay(SandboxProfile profile, std::filesystem::path dataFolder, uint64_t seed);
    ~SandboxLevelPlay() override;

    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetListener(LevelPlayListener listener) override { listener_ = std::move(listener); }
    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    std::string PluginVersion() const override { return kPluginVersion; }
    void OnApplicationPause(bool paused) override;

    void LoadBanner(LevelPlayBannerSize size, AdPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    bool IsInterstitialReady() const override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;

    bool fullScreenAdShowing() const override { return ads_.fullScreenAdShowing(); }
    std::optional<engine::Rect> closeButton() const override { return ads_.closeButton(); }
    std::vector<engine::Rect> bannerRects() const override { return ads_.bannerRects(); }

private:
    // Runs `work` on the main thread while this SDK lives; callable from any thread.
    void OnMain(std::function<void(SandboxLevelPlay&)> work);
    // Raises an event of the listener, now.
    template <typename Member, typename... Args>
    void Emit(Member member, const Args&... args) const {
        if (const auto& event = listener_.*member) event(args...);
    }
    // ... and from any thread, on the main thread.
    template <typename Member, typename... Args>
    std::function<void()> Later(Member member, Args... args) {
        return [this, member, args...] {
            OnMain([member, args...](SandboxLevelPlay& sdk) { sdk.Emit(member, args...); });
        };
    }
    std::function<void(const AdValue&)> PaidLater(SandboxFormat format);
    void Paid(SandboxFormat format, const AdValue& value);
    LevelPlayAdInfo InfoOf(SandboxFormat format) const;
    void LoadFullScreen(FullScreenAdType type);
    void OnFullScreenLoaded(FullScreenAdType type, std::shared_ptr<FullScreenAd> ad,
                            std::optional<AdError> error);
    std::shared_ptr<FullScreenAd>& AdOf(FullScreenAdType type);

    SandboxMobileAds ads_;
    std::string adapter_;
    LevelPlayListener listener_;
    std::shared_ptr<BannerView> banner_;
    std::shared_ptr<FullScreenAd> interstitial_, rewarded_;
    // Cleared when destroyed, so that work posted from the sandbox's thread is harmless.
    std::shared_ptr<SandboxLevelPlay*> self_;
};

}  // namespace platform
