// However a fullscreen ad ends, the game thaws once: the app's freeze for every network and
// format, and the mediation adapter's own around its formats.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsRig.h"
#include "framework/ads/ScriptedLevelPlay.h"
#include "framework/foundation/PauseManager.h"
#include "framework/monetization/PauseWhenFullscreenAdOpen.h"

namespace {

using namespace Quillomar;
using ads_test::OnWorkerThread;

// How a shown ad can end. The first two are reported by the network, the last two are done by the
// game while the ad is still open.
enum class End { Closed, FailedAfterOpening, Freed, Destroyed };

const char* EndName(End end) {
    switch (end) {
        case End::Closed:
            return "closed";
        case End::FailedAfterOpening:
            return "failed after opening";
        case End::Freed:
            return "its ad released";
        case End::Destroyed:
            return "the ad system destroyed";
    }
    // Reached only with a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new ending has no name.
    return "";
}

// What the network reports about one shown ad.
struct Reports {
    // All three must stay callable after the ad and even the ad system are gone, because
    // OpenAndEnd sends close and failToShow once more at the end.
    std::function<void()> open, close, failToShow;
};

class PauseDuringAdsEnds : public ::testing::Test {
protected:
    // The app's freeze, on this platform, for every fullscreen format.
    void AddAppFreeze() {
        // Kept in a member so that TearDownRow can destroy it; each row adds its own freeze, and a
        // leftover one would react to the next row's ad too.
        freezeObject = engine::GameObject::Create("AppLife");
        auto* pause = freezeObject->AddComponent<PauseWhenFullscreenAdOpen>();
        pause->platforms = {CurrentPlatform()};
        pause->formats = {AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                          AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN};
        app.Step();
    }

    // Opens the ad, ends it in the given way and checks that the suspension and the time scale
    // both come back. It then suspends on its own account and repeats the network's reports, which
    // must not lift that suspension. The ad must already have been asked to show where the network
    // needs it, since this only plays the reports.
    void OpenAndEnd(AdsManager& manager, engine::GameObject* adsObject, AdFormat format, End end,
                    const Reports& reports) {
        // A known starting scale, so that the 0 and the 1 checked below are both real changes.
        engine::Time::SetTimeScale(1);
        reports.open();
        ASSERT_TRUE(PauseManager::IsSuspended());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        switch (end) {
            case End::Closed:
                reports.close();
                break;
            case End::FailedAfterOpening:
                reports.failToShow();
                break;
            case End::Freed:
                manager.GetAdFormatBase(format).Free();
                break;
            case End::Destroyed:
                engine::Destroy(adsObject);
                // The destruction has to be carried out before the checks below, hence a step here
                // that the other endings do not need.
                app.Step();
                break;
        }
        EXPECT_FALSE(PauseManager::IsSuspended());
        EXPECT_EQ(engine::Time::timeScale(), 1);

        // Whatever the network still says undoes no one else's freeze.
        PauseManager::Suspend();
        // For End::Closed this is a second close and for End::FailedAfterOpening a second failure.
        // If either one resumed again, it would cancel the Suspend() just above and the next check
        // would fail.
        reports.close();
        reports.failToShow();
        EXPECT_TRUE(PauseManager::IsSuspended());
        PauseManager::Resume();
        // One Resume() balances the one Suspend() above, so this also shows that the ad left no
        // suspension of its own behind.
        EXPECT_FALSE(PauseManager::IsSuspended());
    }

    // Null entries are skipped, so a row can pass null for an object it has already destroyed. The
    // closing step finishes the destruction before the next row starts.
    void TearDownRow(std::initializer_list<engine::GameObject*> objects) {
        for (auto* object : objects)
            if (object) engine::Destroy(object);
        engine::Destroy(freezeObject.get());
        app.Step();
    }

    testing_support::TestApp app;
    engine::Ref<engine::GameObject> freezeObject;
};

constexpr End kEnds[] = {End::Closed, End::FailedAfterOpening, End::Freed, End::Destroyed};

TEST_F(PauseDuringAdsEnds, AdMobFullscreenFormats) {
    // The loads the SDK is asked for as it gets ready, in this order.
    constexpr AdFormat kFormats[] = {AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                     AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN};
    // The index serves twice: it picks the format and the load to fill. Load 2, for example, is
    // the rewarded interstitial, so the two orders must agree.
    for (size_t load = 0; load < std::size(kFormats); ++load) {
        for (End end : kEnds) {
            const AdFormat format = kFormats[load];
            SCOPED_TRACE(std::string(Name(format)) + ", " + EndName(end));
            // Held in an optional so that the rig can be dropped by hand, before the freeze object
            // is destroyed and while the app still runs.
            std::optional<ads_test::AdsRig> rig(std::in_place, app);
            rig->StartAds();
            AddAppFreeze();
            auto ad = rig->sdks->ads->Fill(load, "resp");
            app.Step();
            ASSERT_TRUE(rig->manager->GetAdFormatBase(format).Show());
            // Wraps a report so that it arrives on a worker thread, followed by a step in which
            // the app can act on it. The report is copied into the wrapper because the wrapper
            // outlives this call.
            auto posted = [&](std::function<void()> report) {
                return [this, report] {
                    OnWorkerThread(report);
                    app.Step();
                };
            };
            // The reports refer to this listener, so `ad` has to stay in scope until OpenAndEnd
            // has sent its late ones.
            auto& listener = ad->listener;
            Reports reports{posted([&] { listener.onOpened(); }),
                            posted([&] { listener.onClosed(); }), posted([&] {
                                listener.onFailedToShow({1, "cannot show"});
                            })};
            OpenAndEnd(*rig->manager, rig->adsObject.get(), format, end, reports);
            rig.reset();
            TearDownRow({});
        }
    }
}

TEST_F(PauseDuringAdsEnds, LevelPlayFullscreenFormats) {
    // One scripted SDK serves all the rows, unlike the rig above, which is built anew for each.
    // What it records therefore has to be cleared at the end of a row.
    ads_test::ScriptedLevelPlay::Installed installed;
    auto& sdk = *installed.sdk;
    const platform::LevelPlayAdInfo info{"unit", "net"};
    const platform::LevelPlayError error{509, "cannot show"};
    for (AdFormat format : {AdFormat::INTERSTITIAL, AdFormat::REWARDED}) {
        for (End end : kEnds) {
            SCOPED_TRACE(std::string(Name(format)) + ", " + EndName(end));
            auto ads = ads_test::StartLevelPlayAds(app, sdk);
            AddAppFreeze();
            auto& l = sdk.listener;
            // These reports call the listener directly, with no worker thread and no step, so the
            // freeze and the thaw must take effect within the call.
            Reports reports =
                format == AdFormat::INTERSTITIAL
                    ? Reports{[&] { l.onInterstitialOpened(info); },
                              [&] { l.onInterstitialClosed(info); },
                              [&] { l.onInterstitialShowFailed(error, info); }}
                    : Reports{[&] { l.onRewardedOpened(info); }, [&] { l.onRewardedClosed(info); },
                              [&] { l.onRewardedShowFailed(error, info); }};
            OpenAndEnd(*ads.manager, ads.manager->gameObject(), format, end, reports);
            EXPECT_FALSE(sdk.appPauses.empty());
            EXPECT_FALSE(sdk.appPauses.back()) << "the SDK hears the app runs again";
            sdk.appPauses.clear();
            // After End::Destroyed the manager is gone and must not be asked for its object, so
            // null is passed instead.
            TearDownRow({end == End::Destroyed ? nullptr : ads.manager->gameObject(),
                         engine::GameObject::Find("ConsentManager")});
        }
    }
}

}  // namespace
