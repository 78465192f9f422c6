/*
 * Checks what the network base class does for an adapter that overrides little more than it has
 * to. The bare adapter is added to a game object inside a test app, and each test then calls the
 * base class through it and reads back error log lines, query answers or the readiness event.
 * Adding the component already selects the ids, while the SDK counts as not started until a test
 * calls Ready.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScriptedNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "framework/ads/AdsNetwork.h"
#include "support/TestApp.h"

using namespace Quillomar;

namespace {

// An adapter that implements nothing beyond what it must.
class BareNetwork : public AdsNetwork {
public:
    // Counts calls to SetIds alone, so a creation step that picked the test ids instead would
    // leave it at 0.
    int idsSet = 0;
    std::string NetworkName() const override { return "BARE"; }
    bool IsSDKActive() const override { return true; }
    void SetIds() override { ++idsSet; }
    void SetTestIds() override {}
    void InitializeSDK() override {}
    void DestroyAllAdFormats() override {}
    bool HasRewardedFormat() override { return true; }
    float GetDP() override { return 50; }
    // Stands in for an SDK's ready callback and can be called repeatedly, which the readiness test
    // uses to send a duplicate.
    void Ready() { OnSDKInitializedEvent(); }
};

// The object is created in the constructor body, after the members, so the app already exists by
// then. The network pointer is borrowed from its game object and must not be deleted here.
class AdsNetworkTest : public ::testing::Test {
protected:
    AdsNetworkTest() { network = engine::GameObject::Create("Ads")->AddComponent<BareNetwork>(); }
    testing_support::TestApp app;
    BareNetwork* network;
};

TEST_F(AdsNetworkTest, OperationsAnAdapterLacksSayWhichAtErrorLevel) {
    // The System prefix is not part of the logged name: SystemShowBanner reports ShowBanner. The
    // consent calls have no prefix and are logged as they are called.
    const std::pair<std::function<void(AdsNetwork&)>, const char*> cases[] = {
        {[](AdsNetwork& n) { n.SystemShowBanner(); }, "BARE does not implement ShowBanner"},
        {[](AdsNetwork& n) { n.SystemHideBanner(); }, "BARE does not implement HideBanner"},
        {[](AdsNetwork& n) { n.SystemDestroyBanner(); }, "BARE does not implement DestroyBanner"},
        {[](AdsNetwork& n) { n.SystemCreateBanner(); }, "BARE does not implement CreateBanner"},
        {[](AdsNetwork& n) { n.SystemShowInterstitial(); },
         "BARE does not implement ShowInterstitial"},
        {[](AdsNetwork& n) { n.SystemDestroyInterstitial(); },
         "BARE does not implement DestroyInterstitial"},
        {[](AdsNetwork& n) { n.SystemCreateInterstitial(); },
         "BARE does not implement CreateInterstitial"},
        {[](AdsNetwork& n) { n.SystemShowRewarded(); }, "BARE does not implement ShowRewarded"},
        {[](AdsNetwork& n) { n.SystemDestroyRewarded(); },
         "BARE does not implement DestroyRewarded"},
        {[](AdsNetwork& n) { n.SystemCreateRewarded(); }, "BARE does not implement CreateRewarded"},
        {[](AdsNetwork& n) { n.SystemShowRewardedInterstitial(); },
         "BARE does not implement ShowRewardedInterstitial"},
        {[](AdsNetwork& n) { n.SystemDestroyRewardedInterstitial(); },
         "BARE does not implement DestroyRewardedInterstitial"},
        {[](AdsNetwork& n) { n.SystemCreateRewardedInterstitial(); },
         "BARE does not implement CreateRewardedInterstitial"},
        {[](AdsNetwork& n) { n.SystemShowAppOpenAd(); }, "BARE does not implement ShowAppOpenAd"},
        {[](AdsNetwork& n) { n.SystemDestroyAppOpenAd(); },
         "BARE does not implement DestroyAppOpenAd"},
        {[](AdsNetwork& n) { n.SystemCreateAppOpenAd(); },
         "BARE does not implement CreateAppOpenAd"},
        {[](AdsNetwork& n) { n.UpdateConsentInfo(); }, "BARE does not implement UpdateConsentInfo"},
        {[](AdsNetwork& n) { n.ShowConsentForm(); }, "BARE does not implement ShowConsentForm"},
        {[](AdsNetwork& n) { n.ManualConsentFormToInitialize(); },
         "BARE does not implement ManualConsentFormToInitialize"},
    };
    // Clearing the log before each call and comparing the whole error list makes a missing line,
    // an extra line or a leftover from the previous case fail.
    for (const auto& [call, line] : cases) {
        app.log().Clear();
        call(*network);
        EXPECT_EQ(app.log().texts(engine::LogLevel::Error), std::vector<std::string>{line});
    }
}

TEST_F(AdsNetworkTest, BaseQueriesAnswerNoAndTheCreationStepSelectsTheIds) {
    // No frame is stepped after AddComponent, so the ids are selected by the time it returns.
    EXPECT_EQ(network->idsSet, 1);
    EXPECT_FALSE(network->HasBannerFormat());
    EXPECT_FALSE(network->IsBannerAdLoaded());
    EXPECT_FALSE(network->IsInterstitialAdLoaded());
    EXPECT_FALSE(network->HasAppOpenFormat());
    EXPECT_FALSE(network->HasConsentFlow());
    EXPECT_TRUE(network->HasRewardedFormat()) << "an override answers for itself";
    // Laid out on the device's screen, whatever the window shows of it.
    auto device = std::make_unique<ads_test::AdsDevice>();
    device->values.screenWidth = 1080;
    device->values.screenHeight = 1920;
    device->values.dpi = 320;
    platform::Device::Set(std::move(device));
    // One dp is one pixel at 160 dpi, so 50 * 320 / 160 = 100. The result is a fraction of the
    // screen height, about 0.052, not a pixel count.
    EXPECT_FLOAT_EQ(network->GetBannerHeight(), 100.0f / 1920);  // 50 dp are 100 px at 320 dpi
    // The device is set globally, so it is removed here to keep this screen size out of later
    // tests.
    platform::Device::Set(nullptr);
}

TEST_F(AdsNetworkTest, SdkReadyIsRaisedOnceAndShutDownOnlyAfterIt) {
    int raised = 0;
    network->OnSDKInitialized.Add([&] { ++raised; });
    network->ShutDown();
    EXPECT_EQ(network->OnSDKInitialized.count(), 1u) << "not started: nothing to shut down";
    network->Ready();
    network->Ready();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(network->IsSDKInitialized());
    // Makes sure the list holds a handler when ShutDown runs, so that finding it empty afterwards
    // is ShutDown's doing and not an effect of the earlier raise.
    network->OnSDKInitialized.Add([&] { ++raised; });
    network->ShutDown();
    EXPECT_TRUE(network->OnSDKInitialized.empty());
}

}  // namespace
