#pragma once
// Test doubles for the ad system: a network whose SDK gets ready and whose loads answer after a
// set number of frames, filling or failing as the test scripts it, always on the main thread;
// and a device whose facts the test sets.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/AdsNetwork.h"
#include "platform/Device.h"

namespace ads_test {

using Quillomar::AdFormat;

class AdsDevice : public platform::Device {
public:
    platform::DeviceFacts values;
    const platform::DeviceFacts& facts() const override { return values; }
};

class ScriptedNetwork : public Quillomar::AdsNetwork {
public:
    std::string name = "SCRIPTED";
    bool active = true;
    int initFrames = 1;  // frames from InitializeSDK to ready; negative for never
    int loadFrames = 3;
    // Counts a banner whose load failed as loaded until it is destroyed.
    bool failedBannerCountsAsLoaded = false;
    // A fullscreen show reports the ad opened on the next frame.
    bool opensOnShow = true;
    // Results of the coming loads per format, in order; a fill once used up.
    std::array<std::deque<bool>, Quillomar::kAdFormatCount> fills;

    struct Request {
        AdFormat format;
        float time;  // real time of the create call
    };
    std::vector<Request> creates;
    std::vector<AdFormat> shows;
    int sdkStarts = 0, testIdsSet = 0, bannerHides = 0, destroyedAll = 0;
    int loading = 0, mostLoading = 0;  // loads under way, now and at most
    std::array<bool, Quillomar::kAdFormatCount> adLoaded{};

    int CreatesOf(AdFormat format) const;
    // The user closes the ad on screen.
    void Close(AdFormat format);

    std::string NetworkName() const override { return name; }
    bool IsSDKActive() const override { return active; }
    void SetIds() override {}
    void SetTestIds() override { ++testIdsSet; }
    void InitializeSDK() override;
    void DestroyAllAdFormats() override;

    bool HasBannerFormat() override { return true; }
    bool IsBannerAdLoaded() override { return IsLoaded(AdFormat::BANNER); }
    float GetDP() override { return 50; }
    void SystemShowBanner() override { Show(AdFormat::BANNER); }
    void SystemHideBanner() override { ++bannerHides; }
    void SystemDestroyBanner() override { Destroy(AdFormat::BANNER); }
    void SystemCreateBanner() override { Create(AdFormat::BANNER); }

    bool HasInterstitialFormat() override { return true; }
    bool IsInterstitialAdLoaded() override { return IsLoaded(AdFormat::INTERSTITIAL); }
    void SystemShowInterstitial() override { Show(AdFormat::INTERSTITIAL); }
    void SystemDestroyInterstitial() override { Destroy(AdFormat::INTERSTITIAL); }
    void SystemCreateInterstitial() override { Create(AdFormat::INTERSTITIAL); }

    bool HasRewardedFormat() override { return true; }
    bool IsRewardedAdLoaded() override { return IsLoaded(AdFormat::REWARDED); }
    void SystemShowRewarded() override { Show(AdFormat::REWARDED); }
    void SystemDestroyRewarded() override { Destroy(AdFormat::REWARDED); }
    void SystemCreateRewarded() override { Create(AdFormat::REWARDED); }

    bool HasRewardedInterstitialFormat() override { return true; }
    bool IsRewardedInterstitialAdLoaded() override {
        return IsLoaded(AdFormat::REWARDED_INTERSTITIAL);
    }
    void SystemShowRewardedInterstitial() override { Show(AdFormat::REWARDED_INTERSTITIAL); }
    void SystemDestroyRewardedInterstitial() override { Destroy(AdFormat::REWARDED_INTERSTITIAL); }
    void SystemCreateRewardedInterstitial() override { Create(AdFormat::REWARDED_INTERSTITIAL); }

    bool HasAppOpenFormat() override { return true; }
    bool IsAppOpenAdLoaded() override { return IsLoaded(AdFormat::APP_OPEN); }
    void SystemShowAppOpenAd() override { Show(AdFormat::APP_OPEN); }
    void SystemDestroyAppOpenAd() override { Destroy(AdFormat::APP_OPEN); }
    void SystemCreateAppOpenAd() override { Create(AdFormat::APP_OPEN); }

private:
    bool IsLoaded(AdFormat format) const { return adLoaded[size_t(format)]; }
    void Create(AdFormat format);
    void Show(AdFormat format);
    void Destroy(AdFormat format) { adLoaded[size_t(format)] = false; }
    Quillomar::AdCallbackInfo Info(std::string error = "") const;
    engine::Routine ReportReady();
    engine::Routine Answer(AdFormat format, bool fill);
    engine::Routine Open(AdFormat format);
};

}  // namespace ads_test
