#pragma once
// The adapter of the LevelPlay mediation SDK: banners, interstitials and rewarded videos, and
// impression-level revenue. The SDK raises its events on the main thread, so they reach the
// formats directly. A fullscreen ad freezes the game (time and sound) until it ends, closed or
// not; so does the app's suspension, and the pauses nest.
#include <functional>
#include <string>

#include "framework/ads/AdFormatBase.h"
#include "framework/ads/AdsNetwork.h"
#include "framework/foundation/PauseHold.h"
#include "platform/LevelPlay.h"

namespace Quillomar {

class LevelPlayAdsNetwork : public AdsNetwork {
public:
    static constexpr const char* kNetworkName = "LEVELPLAY";

    // Scene data.
    std::string m_appKey_android, m_appKey_iOS;
    platform::AdPosition m_bannerPosition = platform::AdPosition::Bottom;
    platform::LevelPlayBannerSize m_bannerSize = platform::LevelPlayBannerSize::SMART;

    const std::string& appKey() const { return m_appKey; }

    std::string NetworkName() const override { return kNetworkName; }
    bool IsSDKActive() const override { return true; }
    void SetIds() override;
    // There are no test keys.
    void SetTestIds() override { SetIds(); }
    void InitializeSDK() override;
    void DestroyAllAdFormats() override { SystemDestroyBanner(); }
    void OnSDKInitializedEvent() override;
    void UnsubscribeAllEvents() override;

    bool HasBannerFormat() override { return true; }
    bool IsBannerAdLoaded() override { return m_isBannerLoaded; }
    float GetDP() override;
    void SystemShowBanner() override;
    void SystemHideBanner() override;
    void SystemDestroyBanner() override;
    void SystemCreateBanner() override;

    bool HasInterstitialFormat() override { return true; }
    bool IsInterstitialAdLoaded() override;
    void SystemShowInterstitial() override;
    void SystemDestroyInterstitial() override { Resume(interstitialPause); }
    void SystemCreateInterstitial() override;

    bool HasRewardedFormat() override { return true; }
    bool IsRewardedAdLoaded() override;
    void SystemShowRewarded() override;
    void SystemDestroyRewarded() override { Resume(rewardedPause); }
    void SystemCreateRewarded() override;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    using Entry = void (AdFormatBase::*)(const AdCallbackInfo&);
    using Step = void (LevelPlayAdsNetwork::*)();

    // The game stays frozen while any hold is taken; the SDK hears of the first and the last.
    void Pause(PauseHold& hold);
    void Resume(PauseHold& hold);
    void PauseForInterstitial() { Pause(interstitialPause); }
    void ResumeAfterInterstitial() { Resume(interstitialPause); }
    void PauseForRewarded() { Pause(rewardedPause); }
    void ResumeAfterRewarded() { Resume(rewardedPause); }
    bool AnyPause() const;

    platform::LevelPlayListener Listener();
    // An event that reaches `entry` of the format, after `before` (if any) while this lives.
    std::function<void(const platform::LevelPlayAdInfo&)> To(AdFormat format, Entry entry,
                                                             Step before = nullptr);
    std::function<void(const platform::LevelPlayError&)> ErrorTo(AdFormat format, Entry entry,
                                                                 Step before = nullptr);
    void OnBannerLoaded() { m_isBannerLoaded = true; }
    void OnBannerLoadFailed() { m_isBannerLoaded = false; }
    void OnImpressionData(const platform::LevelPlayImpressionData& impression);
    void OnRewardGranted(const platform::LevelPlayPlacement& placement,
                         const platform::LevelPlayAdInfo& info);

    std::string m_appKey;
    bool m_isBannerLoaded = false;
    PauseHold interstitialPause, rewardedPause, suspensionPause;
};

}  // namespace Quillomar
