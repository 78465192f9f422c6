/*
 * Tests the ad manager's debug panel: how it formats and splits its log lines, how it attaches to
 * the manager's log, how it explains a refused show and how its stored switches reach the manager.
 * The formatting tests call static functions on plain strings. The others build a manager through
 * the ads fixture, with a callback that sets fields before the manager starts.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "framework/ads/AdsFixture.h"
#include "framework/debug/AdsManagerDebugger.h"
#include "framework/debug/DebugOverlay.h"

namespace {

using Quillomar::AdFormat;
using Quillomar::AdsManager;
using Quillomar::AdsManagerDebugger;

// A context number and the colour tag it must give. Ad formats pass their enum value, so BANNER is
// 0 and gets #00FFFF; -1 gives white.
struct ContextCase {
    int32_t context;
    const char* color;
};

TEST(AdsManagerDebugger, EachLineCarriesAWhiteTimeTagAndItsContextColour) {
    const ContextCase cases[] = {
        {-1, "<color=white>"}, {0, "<color=#00FFFF>"}, {1, "<color=#00FF00>"},
        {2, "<color=yellow>"}, {3, "<color=#FF7F00>"}, {4, "<color=#FF80FF>"},
        {5, "<color=pink>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        // The time has two decimals, 12.5 becoming "[12.50] ", and its trailing space lies inside
        // the white tag, so the message begins exactly at its own colour.
        EXPECT_EQ(AdsManagerDebugger::FormatLine("Loaded", c.context, 12.5),
                  std::string("<color=white>[12.50] </color>") + c.color + "Loaded</color>");
    }
}

TEST(AdsManagerDebugger, PiecesDropTheMarkupAndKeepEachRunsColour) {
    auto pieces = AdsManagerDebugger::Pieces(
        AdsManagerDebugger::FormatLine("[Banner.OnLoaded] ok", int32_t(AdFormat::BANNER), 3));
    // Two coloured runs give two pieces. The square brackets in the message are ordinary text and
    // must survive the split.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].second, "[3.00] ");
    EXPECT_EQ(pieces[0].first, engine::Color::white());
    EXPECT_EQ(pieces[1].second, "[Banner.OnLoaded] ok");
    EXPECT_EQ(pieces[1].first, engine::Color::Hex(0x00FFFF));
    // Markup that is not closed shows as it stands.
    auto open = AdsManagerDebugger::Pieces("<color=yellow>never closed");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].second, "<color=yellow>never closed");
}

using AdsDebuggerTest = ads_test::AdsTest;

TEST_F(AdsDebuggerTest, ShowingTwiceMakesOnePanelAndHidingStopsItsLog) {
    Build();
    manager->ShowDebugger();
    manager->ShowDebugger();
    app.Step();
    // The argument includes inactive objects, so a second panel that happened to be hidden would
    // be counted as well.
    auto panels = manager->gameObject()->GetComponentsInChildren<AdsManagerDebugger>(true);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_TRUE(manager->isDebuggerActive());
    AdsManagerDebugger* panel = panels[0];

    // Log is static and reaches the panel through the manager's OnLogSent event.
    AdsManager::Log("shown", AdFormat::INTERSTITIAL);
    ASSERT_EQ(panel->lines().size(), 1u);
    // Searched for instead of compared whole, because the line starts with a time that the test
    // does not fix.
    EXPECT_NE(panel->lines()[0].find("<color=#00FF00>shown</color>"), std::string::npos);

    manager->HideDebugger();
    EXPECT_FALSE(manager->isDebuggerActive());
    // Hiding removes the panel's listener, so the next message is not collected and the panel
    // keeps the one line it had.
    EXPECT_EQ(manager->OnLogSent.count(), 0u);
    AdsManager::Log("hidden", AdFormat::BANNER);
    EXPECT_EQ(panel->lines().size(), 1u);
    ASSERT_NE(Quillomar::DebugOverlay::Instance(), nullptr);
    EXPECT_FALSE(Quillomar::DebugOverlay::Instance()->visible());

    manager->ShowDebugger();
    // Showing again reuses the hidden panel and attaches it once. Two listeners would enter every
    // message twice.
    EXPECT_EQ(manager->gameObject()->GetComponentsInChildren<AdsManagerDebugger>(true).size(), 1u);
    EXPECT_EQ(manager->OnLogSent.count(), 1u);
}

TEST_F(AdsDebuggerTest, TheSceneDataSwitchShowsThePanelWhenTheManagerStarts) {
    Build([](AdsManager& m) { m.m_enableDebugger = true; });
    app.Step();
    EXPECT_TRUE(manager->isDebuggerActive());
    EXPECT_TRUE(Quillomar::DebugOverlay::Instance()->visible());
}

// What the manager turns down without a word, the panel's Show explains in one line.
TEST_F(AdsDebuggerTest, ASilentRefusalOfAShowHasItsReason) {
    Quillomar::AdsConfiguration noAdsFirst;
    // The manager begins in a NO_ADS phase of 60 s, and the step of 61 s further down passes its
    // end.
    noAdsFirst.TimeNoAds = 60;
    BuildAndStart([&](AdsManager& m) {
        m.SetAdsConfiguration(noAdsFirst);
        m.m_worldWideAdsNetworks[int(AdFormat::REWARDED_INTERSTITIAL)] = nullptr;
    });
    auto why = [&](AdFormat format) { return AdsManagerDebugger::SilentRefusal(*manager, format); };
    EXPECT_EQ(why(AdFormat::INTERSTITIAL), "no ads in the NO_ADS phase");
    EXPECT_EQ(why(AdFormat::BANNER), "no ads in the NO_ADS phase");
    // The missing network is the reason given, although the NO_ADS phase is still running.
    EXPECT_EQ(why(AdFormat::REWARDED_INTERSTITIAL), "no network serves it in this region");
    EXPECT_EQ(why(AdFormat::REWARDED), "") << "shown in every phase; the manager says the rest";

    app.StepSeconds(61);  // the phase ends, the pacing still holds the first fullscreen ad back
    ASSERT_NE(manager->CurrentAdPhase(), Quillomar::AdPhase::NO_ADS);
    // A new configuration with 600 s between fullscreen ads, so the wait is certain to be
    // unfinished at the check. The remaining time varies, hence the search for the fixed part of
    // the sentence.
    manager->SetAdsConfiguration([] {
        Quillomar::AdsConfiguration paced;
        paced.TimeBetweenFullScreenAds = 600;
        return paced;
    }());
    EXPECT_NE(why(AdFormat::INTERSTITIAL).find("the pacing allows the next fullscreen ad in"),
              std::string::npos)
        << why(AdFormat::INTERSTITIAL);
    EXPECT_EQ(why(AdFormat::BANNER), "") << "it loads on demand";
}

// The region is chosen as the manager wakes: the stored switch must be in by then, with the
// panel shown or not.
TEST_F(AdsDebuggerTest, StoredSwitchesReachTheManagerBeforeItChoosesItsRegion) {
    for (bool panel : {true, false}) {
        SCOPED_TRACE(panel ? "panel shown" : "panel not shown");
        app.log().Clear();
        // Both stored values contradict what the callback sets or leaves, so the checks below can
        // pass only if the stored ones win: test ads are on in the fields and 0 here.
        engine::Prefs::SetInt(AdsManagerDebugger::kTestAdsKey, 0);
        engine::Prefs::SetInt(AdsManagerDebugger::kRegionKey,
                              int(Quillomar::LocationInfo::Region::RUSSIA));
        Build([panel](AdsManager& m) {
            m.m_testAds = true;
            m.m_enableDebugger = panel;
            // With no networks in this region, no format may be in use. That shows the region was
            // really applied to the choice of networks and not just copied into the field.
            m.m_russiaAdsNetworks = {};  // no ads in that region
        });
        app.Step();
        EXPECT_FALSE(manager->m_testAds);
        EXPECT_EQ(manager->m_debugRegion, Quillomar::LocationInfo::Region::RUSSIA);
        EXPECT_TRUE(app.log().Contains("FORCED REGION: RUSSIA"));
        for (int i = 0; i < Quillomar::kAdFormatCount; ++i)
            EXPECT_FALSE(manager->GetAdFormatBase(AdFormat(i)).isUsingFormat()) << i;
        // The manager must be gone before the next pass builds another; the step lets the
        // destruction take effect.
        engine::Destroy(manager->gameObject());
        app.Step();
    }
}

}  // namespace
