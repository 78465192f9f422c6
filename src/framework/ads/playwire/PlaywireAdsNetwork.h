#pragma once
// The adapter of the Playwire SDK, which this build does not include: it reports itself
// inactive, so the ads manager leaves it out, and its SDK never becomes ready.
#include <string>

#include "framework/ads/AdsNetwork.h"

namespace Quillomar {

class PlaywireAdsNetwork : public AdsNetwork {
public:
    struct PlaywireAdIds {
        std::string publisherID;  // the publisher's account number: an account setting
        std::string AppID;
        std::string GAMAppID;
        std::string appOpenID = "app-open";
        std::string banner50ID = "banner-320x50";
        std::string Banner250ID = "banner-300x250";
        std::string interstitialID = "interstitial";
        std::string rewardedID = "rewarded-video";
    };

    // Scene data.
    PlaywireAdIds adIds_Android, adIds_iOS;
    bool useTestAds = false;
    bool m_isBannerLoaded = false;

    const PlaywireAdIds& current_adIds() const { return m_current_adIds; }

    std::string NetworkName() const override { return "PLAYWIRE"; }
    bool IsSDKActive() const override;
    void SetIds() override;
    void SetTestIds() override;
    void InitializeSDK() override;
    void DestroyAllAdFormats() override {}

private:
    PlaywireAdIds m_current_adIds;
};

}  // namespace Quillomar
