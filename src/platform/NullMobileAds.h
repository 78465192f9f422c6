#pragma once
// The ad SDK until one is installed: absent from the build. It never becomes ready, loads
// nothing and calls nothing back.
#include "MobileAds.h"

namespace platform {

class NullBannerView : public BannerView {
public:
    void SetListener(BannerListener) override {}
    void Load(const AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    AdResponseInfo ResponseInfo() const override { return {}; }
};

class NullMobileAds : public MobileAds {
public:
    void SetiOSAppPauseOnBackground(bool) override {}
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override {
        m_configuration = configuration;
    }
    AdRequestConfiguration RequestConfiguration() const override { return m_configuration; }
    void Initialize(std::function<void()>) override {}
    std::string PluginVersion() const override { return {}; }
    std::shared_ptr<BannerView> CreateBanner(std::string, AdSize, AdPosition) override {
        return std::make_shared<NullBannerView>();
    }
    void LoadFullScreenAd(FullScreenAdType, std::string, const AdRequest&,
                          FullScreenAdLoadCallback) override {}

private:
    AdRequestConfiguration m_configuration;
};

}  // namespace platform
