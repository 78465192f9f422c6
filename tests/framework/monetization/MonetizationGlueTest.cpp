/*
 * Checks two small links between services and the game: one freezes the game while a fullscreen ad
 * is open, the other counts reported stalls. The ad tests raise the format events by hand on the
 * ads manager and then read the global suspended state of PauseManager. That state is shared, so a
 * test that suspends it directly has to resume it as well. The stall test builds its own app and
 * plants a stored count before the component is created.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "framework/ads/AdsFixture.h"
#include "framework/foundation/PauseManager.h"
#include "framework/monetization/PauseWhenFullscreenAdOpen.h"
#include "framework/monetization/SystemControlQLM.h"

namespace {

using Quillomar::AdFormat;
using Quillomar::PauseManager;
using Quillomar::PauseWhenFullscreenAdOpen;
using Quillomar::SystemControlQLM;

// The listening component gets its platforms and formats before the first step, which is when it
// starts and subscribes.
class PauseDuringAds : public ads_test::AdsTest {
protected:
    void SetUp() override {
        BuildAndStart();
        pause = engine::GameObject::Create("Pause")->AddComponent<PauseWhenFullscreenAdOpen>();
        pause->platforms = {Quillomar::CurrentPlatform()};
        pause->formats = {AdFormat::INTERSTITIAL, AdFormat::REWARDED};
        app.Step();
    }
    Quillomar::AdFormatBase& Format(AdFormat f) { return manager->GetAdFormatBase(f); }
    // Null until SetUp has run. The scene owns the component, so the pointer is dead once its
    // object has been destroyed.
    PauseWhenFullscreenAdOpen* pause = nullptr;
    const Quillomar::AdCallbackInfo info{"ADMOB", "unit", ""};
};

TEST_F(PauseDuringAds, AFullscreenAdFreezesTheGameFromItsShowToItsCloseOrFailure) {
    Format(AdFormat::INTERSTITIAL).OnShowEvent(info);
    EXPECT_TRUE(PauseManager::IsSuspended());
    Format(AdFormat::INTERSTITIAL).OnClosedEvent(info);
    EXPECT_FALSE(PauseManager::IsSuspended());

    Format(AdFormat::REWARDED).OnShowEvent(info);
    Format(AdFormat::REWARDED).OnShowFailedEvent(info);
    EXPECT_FALSE(PauseManager::IsSuspended()) << "an ad that failed after showing never closes";

    Format(AdFormat::BANNER).OnShowEvent(info);
    EXPECT_FALSE(PauseManager::IsSuspended()) << "a format not listed";
    // This close has no open ad behind it and comes before the foreign freeze, the next one during
    // it. Neither may release a freeze that the component did not cause.
    Format(AdFormat::INTERSTITIAL).OnClosedEvent(info);
    PauseManager::Suspend();  // someone else's freeze
    Format(AdFormat::INTERSTITIAL).OnClosedEvent(info);
    EXPECT_TRUE(PauseManager::IsSuspended()) << "a close without its show thaws nothing";
    // Undoes the freeze made above; left in place it would carry over into the next test.
    PauseManager::Resume();
}

TEST_F(PauseDuringAds, GoingWhileAnAdShowsThawsAndNothingIsHeardAfter) {
    Format(AdFormat::INTERSTITIAL).OnShowEvent(info);
    // The component goes while its own freeze is active and no close event can reach it any more,
    // so it has to release the freeze itself.
    engine::Destroy(pause->gameObject());
    app.Step();
    EXPECT_FALSE(PauseManager::IsSuspended());
    // A second show after the destruction proves that the subscription is gone too, not only the
    // freeze.
    Format(AdFormat::INTERSTITIAL).OnShowEvent(info);
    EXPECT_FALSE(PauseManager::IsSuspended());
}

TEST_F(PauseDuringAds, OnAnotherPlatformNothingFreezes) {
    auto* other = engine::GameObject::Create("Other")->AddComponent<PauseWhenFullscreenAdOpen>();
    other->platforms = {Quillomar::RuntimePlatform::IPhonePlayer};
    // The fixture's own component does not list APP_OPEN, so a freeze here could only come from
    // this one, which is meant for another platform.
    other->formats = {AdFormat::APP_OPEN};
    app.Step();
    Format(AdFormat::APP_OPEN).OnShowEvent(info);
    EXPECT_FALSE(PauseManager::IsSuspended());
}

// The count lives over the app's whole life: a report in a later run raises the running count.
TEST(SystemControl, EachReportIsCountedStoredAndRaisedWithTheCount) {
    testing_support::TestApp app;
    app.Load("Empty");
    engine::Prefs::SetInt(SystemControlQLM::PP_ANR_AMOUNT, 1);  // one in an earlier run
    auto* control = engine::GameObject::Create("Control")->AddComponent<SystemControlQLM>();
    std::vector<int32_t> raised;
    control->OnANRDetected.Add([&](int32_t count) { raised.push_back(count); });
    // True before any report in this run, because the stored count of 1 is enough.
    EXPECT_TRUE(control->HadANR());
    control->ANRDetected("a stall");
    // The stored 1 plus this report gives 2; a count kept only for the run would have raised 1.
    EXPECT_EQ(raised, std::vector<int32_t>{2});
    EXPECT_EQ(engine::Prefs::GetInt(SystemControlQLM::PP_ANR_AMOUNT), 2);
    EXPECT_TRUE(app.log().Contains("[ANR tracker]: a stall"));
}

}  // namespace
