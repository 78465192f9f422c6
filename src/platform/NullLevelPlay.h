#pragma once
// The mediation SDK until one is installed: absent from the build. It never becomes ready, loads
// nothing and raises no event.
#include "LevelPlay.h"

namespace platform {

class NullLevelPlay : public LevelPlay {
public:
    void SetMetaData(const std::string&, const std::string&) override {}
    void SetListener(LevelPlayListener) override {}
    void ValidateIntegration() override {}
    void Init(const std::string&) override {}
    std::string PluginVersion() const override { return {}; }
    void OnApplicationPause(bool) override {}
    void LoadBanner(LevelPlayBannerSize, AdPosition) override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    bool IsInterstitialReady() const override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void LoadRewardedVideo() override {}
    void ShowRewardedVideo() override {}
};

}  // namespace platform
