// The sandbox ad SDK seen from the app: loads on its thread per profile, the trace, the test ads
// on screen and the pointer while they show.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/input/EventSystem.h"
#include "platform/desktop/SandboxMobileAds.h"
#include "platform/desktop/SdkPainter.h"
#include "support/JsonLines.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace {

using nlohmann::json;
using namespace platform;

// Builds a profile in which all five formats behave alike. A fillRate of 1 fills each load and 0
// fills none, so a test picks the outcome; the 15 s countdown is kept well apart from the 5 s
// after which the close button appears.
json Fills(double fillRate, double loadSeconds = 1) {
    json format{{"fillRate", fillRate},
                {"loadSeconds", loadSeconds},
                {"errorCode", 2},
                {"errorMessage", "Network error."},
                {"revenueMicros", {1000, 2000}},
                {"countdownSeconds", 15},
                {"rewardType", "stars"},
                {"rewardAmount", 3}};
    json formats;
    // formats starts as null and becomes an object at the first assignment by key.
    for (const char* name :
         {"banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen"})
        formats[name] = format;
    return {{"currency", "EUR"}, {"adapter", "TestAdapter"}, {"formats", formats}};
}

// What a full-screen load answered, as the callbacks saw it on the sandbox's thread.
struct LoadResult {
    // Tells an answer from none, since ad and error are both empty until the callback runs.
    bool answered = false;
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    std::thread::id thread;

    // The callback holds a pointer to this object, so the result must stay alive and must not move
    // until the load has answered.
    FullScreenAdLoadCallback Callback() {
        return [this](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
            answered = true;
            ad = std::move(a);
            error = std::move(e);
            thread = std::this_thread::get_id();
        };
    }
};

// The callbacks of a shown ad, in order.
struct Calls {
    std::vector<std::string> names;
    std::vector<AdValue> paid;
    std::vector<AdReward> rewards;

    // The callbacks are given by position, so their order here must match the order of the fields
    // in FullScreenAdListener. They point back to this object, which has to outlive the calls they
    // receive.
    FullScreenAdListener Listener() {
        auto note = [this](std::string name) { return [this, name] { names.push_back(name); }; };
        return {note("opened"),
                [this](const AdError& e) { names.push_back("failed_to_show: " + e.message); },
                note("impression"),
                note("clicked"),
                note("closed"),
                [this](const AdValue& v) {
                    names.push_back("paid");
                    paid.push_back(v);
                }};
    }
    // Kept apart from Listener because the reward callback is handed to Show. It writes to the
    // same names list, so a reward can be placed among the other events.
    std::function<void(const AdReward&)> Reward() {
        return [this](const AdReward& r) {
            names.push_back("reward");
            rewards.push_back(r);
        };
    }
};

// A game object behind the ads that counts the clicks it gets.
class CountsClicks : public engine::Component, public engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};
// Reports target as hit wherever the pointer is, so a press that the ads let through anywhere on
// the screen reaches the game object. With no target it hits nothing.
class EverywhereRaycaster : public engine::PointerRaycaster {
public:
    engine::GameObject* target = nullptr;
    int sortOrder() const override { return 1000; }
    bool raycastEnabled() const override { return true; }
    engine::GameObject* Raycast(engine::Vector2) const override { return target; }
};

class SandboxMobileAdsTest : public ::testing::Test {
protected:
    void Make(const json& profile, uint64_t seed = 1) {
        // The new SDK is constructed before the assignment destroys the previous one, so a test
        // that calls Make again has both for a moment. They share the data folder and its trace.
        sdk = std::make_unique<SandboxMobileAds>(SandboxProfile::FromJson(profile), app.dataDir(),
                                                 seed);
    }
    // Reads the whole file again on each call and keeps the order of its lines, so a test can
    // index the result by the order in which things happened.
    std::vector<json> Trace(std::string_view event) {
        std::vector<json> lines;
        for (auto& line : testing_support::ReadJsonLines(app.dataDir() / "ads.jsonl"))
            if (line["event"] == event) lines.push_back(line);
        return lines;
    }
    // Loads an interstitial (or `type`) and shows it with `calls` listening.
    std::shared_ptr<FullScreenAd> LoadAndShow(
        Calls& calls, FullScreenAdType type = FullScreenAdType::Interstitial) {
        LoadResult result;
        sdk->LoadFullScreenAd(type, "unit-full", {}, result.Callback());
        // result is a local that the callback writes to, so the answer has to arrive before this
        // method returns.
        app.StepUntil([&] { return result.answered; });
        // An ASSERT can't be used in a method that returns a value, so a missing ad is recorded as
        // a failure and null goes back to the caller.
        EXPECT_TRUE(result.ad);
        if (!result.ad) return nullptr;
        // The listener goes on before Show so that it can't miss "opened". The one step after Show
        // is enough for the first events to arrive. The ad is returned even when showing it
        // failed.
        result.ad->SetListener(calls.Listener());
        result.ad->Show(calls.Reward());
        app.Step();
        return result.ad;
    }
    // A point on a full-screen ad's body, clear of the close button, on the 1280 by 720 test
    // screen.
    engine::Vector2 Body() const { return {640, 300}; }

    testing_support::TestApp app;
    std::unique_ptr<SandboxMobileAds> sdk;
    testing_support::PointerDriver pointer;
};

TEST_F(SandboxMobileAdsTest, LoadsAnswerAfterTheirDelayWithFillOrTheProfilesError) {
    // The same steps run once with each load filled and once with none, so a failure is held to
    // the same delay as a success.
    for (double fillRate : {1.0, 0.0}) {
        SCOPED_TRACE(fillRate);
        Make(Fills(fillRate, 2));
        LoadResult full;
        bool bannerLoaded = false;
        std::optional<AdError> bannerError;
        sdk->LoadFullScreenAd(FullScreenAdType::Rewarded, "unit-r", {}, full.Callback());
        auto banner = sdk->CreateBanner("unit-b", AdSize::Banner(), AdPosition::Bottom);
        banner->SetListener({.onLoaded = [&] { bannerLoaded = true; },
                             .onLoadFailed = [&](const AdError& e) { bannerError = e; }});
        banner->Load({});
        // With a 2 s delay, nothing may have answered at 1.9 s, and both loads must have by 2.1 s.
        app.StepSeconds(1.9);
        EXPECT_FALSE(full.answered || bannerLoaded || bannerError) << "answered before its delay";
        app.StepSeconds(0.2);
        ASSERT_TRUE(full.answered);
        EXPECT_NE(full.thread, std::this_thread::get_id()) << "calls back from its own thread";
        if (fillRate > 0) {
            ASSERT_TRUE(full.ad);
            EXPECT_FALSE(full.error);
            EXPECT_TRUE(full.ad->CanShow());
            EXPECT_EQ(full.ad->type(), FullScreenAdType::Rewarded);
            EXPECT_FALSE(full.ad->ResponseInfo().responseId.empty());
            EXPECT_EQ(full.ad->ResponseInfo().mediationAdapterClassName, "TestAdapter");
            EXPECT_TRUE(bannerLoaded);
        } else {
            EXPECT_FALSE(full.ad);
            // Both errors must be there before the lines below dereference them.
            ASSERT_TRUE(full.error && bannerError);
            EXPECT_EQ(full.error->code, 2);
            EXPECT_EQ(full.error->message, "Network error.");
            EXPECT_EQ(bannerError->message, "Network error.");
            EXPECT_TRUE(banner->ResponseInfo().responseId.empty());
        }
    }
}

// A number out of its range keeps its default and says so, whatever it would have wrapped to.
TEST_F(SandboxMobileAdsTest, ValuesOutOfTheirRangeKeepTheirDefaults) {
    // The expected values come from a default-constructed profile, so the test holds when a
    // default is changed.
    const SandboxFormatProfile defaults;
    // As a profile's file gives them.
    const char* cases[] = {
        R"({"revenueMicros": [0, 18446744073709551615]})",
        R"({"revenueMicros": [-5, 10]})",
        R"({"revenueMicros": [0, 1000000000000000]})",
        R"({"fillRate": 1.5})",
        R"({"loadSeconds": 1e308})",
        R"({"countdownSeconds": -1})",
        R"({"errorCode": 4294967296})",
    };
    // Some of these would look harmless after a narrowing conversion: 18446744073709551615 becomes
    // -1 in a signed 64-bit integer and 4294967296 becomes 0 in 32 bits. Others, such as a
    // fillRate of 1.5 or 1e308 seconds, fit their type but not the range.
    for (const char* format : cases) {
        SCOPED_TRACE(format);
        // Emptied for each case, so the warning checked at the end of the loop comes from this
        // case and not an earlier one.
        app.log().Clear();
        SandboxProfile profile =
            SandboxProfile::FromJson({{"formats", {{"interstitial", json::parse(format)}}}});
        const SandboxFormatProfile& read = profile.of(SandboxFormat::Interstitial);
        // Both ends must be at their defaults even when just one was bad: in [-5, 10] the 10 is
        // dropped along with the -5.
        EXPECT_EQ(read.revenueMinMicros, defaults.revenueMinMicros);
        EXPECT_EQ(read.revenueMaxMicros, defaults.revenueMaxMicros);
        EXPECT_EQ(read.fillRate, defaults.fillRate);
        EXPECT_EQ(read.loadSeconds, defaults.loadSeconds);
        EXPECT_EQ(read.countdownSeconds, defaults.countdownSeconds);
        EXPECT_EQ(read.error.code, defaults.error.code);
        EXPECT_TRUE(app.log().Contains("[AdSandbox] bad value"));
    }
    // initializeSeconds belongs to the profile as a whole, not to a format, so it is checked apart
    // from the cases above.
    SandboxProfile slow = SandboxProfile::FromJson({{"initializeSeconds", 1e9}});
    EXPECT_EQ(slow.initializeSeconds, SandboxProfile{}.initializeSeconds);

    // The profile that once stopped the game: its ads show and pay within the default range.
    Make(json::parse(
        R"({"formats": {"interstitial": {"revenueMicros": [0, 18446744073709551615]}}})"));
    Calls calls;
    ASSERT_TRUE(LoadAndShow(calls));
    ASSERT_EQ(calls.paid.size(), 1u);
    EXPECT_GE(calls.paid[0].valueMicros, defaults.revenueMinMicros);
    EXPECT_LE(calls.paid[0].valueMicros, defaults.revenueMaxMicros);
}

TEST_F(SandboxMobileAdsTest, WhatACallbackPostsReachesTheMainThreadInTheNextFrame) {
    Make(Fills(1));
    // Atomic because the SDK's callback sets it on another thread while the test's thread polls
    // it.
    std::atomic<bool> called{false};
    bool loaded = false;  // touched on the main thread only
    sdk->Initialize([&] {
        called = true;
        // Post only queues the lambda; a later frame runs it on the main thread, which is why
        // loaded can be a plain bool.
        engine::MainThread::Post([&] { loaded = true; });
    });
    app.StepUntil([&] { return called.load(); });
    EXPECT_FALSE(loaded) << "state changes only when the main thread drains";
    app.Step();
    EXPECT_TRUE(loaded);
}

TEST_F(SandboxMobileAdsTest, TheSeedDecidesWhichLoadsFill) {
    auto outcomes = [&](uint64_t seed) {
        Make(Fills(0.5, 0.1), seed);
        // Sized up front and never grown, because each callback keeps a pointer to its element.
        std::vector<LoadResult> results(24);
        for (auto& r : results)
            sdk->LoadFullScreenAd(FullScreenAdType::Interstitial, "u", {}, r.Callback());
        // Has to pass the 0.1 s delay: a load still unanswered would read as '-' below, just like
        // one that failed.
        app.StepSeconds(0.2);
        std::string fills;
        for (auto& r : results) fills += r.ad ? 'F' : '-';
        return fills;
    };
    std::string first = outcomes(7);
    // Each call makes a new SDK, so equal strings mean the seed alone fixes the sequence. Both
    // letters must occur as well, or a sandbox that gave all loads the same answer would pass.
    EXPECT_EQ(outcomes(7), first);
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(SandboxMobileAdsTest, TheTraceCarriesTheConfigurationTheExtrasAndEachCallback) {
    Make(Fills(1));
    // Set before the loads, since each request line in the trace carries the configuration in
    // force.
    sdk->SetRequestConfiguration({AdTag::True, AdTag::Unspecified, MaxAdContentRating::G});
    auto banner = sdk->CreateBanner("unit-b", AdSize::FullWidthAdaptive(), AdPosition::Top);
    // The outer braces are the request, the next its extras, and the inner ones the key and value
    // pairs.
    banner->Load({{{"npa", "1"}, {"collapsible", "top"}}});
    LoadResult full;
    sdk->LoadFullScreenAd(FullScreenAdType::Interstitial, "unit-i", {{{"npa", "1"}}},
                          full.Callback());
    app.StepSeconds(1.1);

    auto requests = Trace("request");
    // The lines follow the order of the calls: the banner first, then the interstitial.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["format"], "banner");
    EXPECT_EQ(requests[0]["unitId"], "unit-b");
    EXPECT_EQ(requests[0]["network"], "ADMOB");
    EXPECT_EQ(requests[0]["extras"], (json{{"npa", "1"}, {"collapsible", "top"}}));
    EXPECT_EQ(requests[1]["format"], "interstitial");
    EXPECT_EQ(requests[1]["extras"], (json{{"npa", "1"}}));
    for (const auto& r : requests) {
        EXPECT_EQ(r["configuration"],
                  (json{{"childDirected", "True"}, {"rating", "G"}, {"underAge", "Unspecified"}}));
        EXPECT_TRUE(r.contains("time"));
    }
    EXPECT_EQ(Trace("loaded").size(), 2u);
    // The interstitial is loaded but not shown, so the one impression and the one payment are the
    // banner's.
    ASSERT_EQ(Trace("impression").size(), 1u) << "the banner shows itself once loaded";
    auto paid = Trace("paid");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]["currency"], "EUR");
    EXPECT_GE(paid[0]["valueMicros"], 1000);
    EXPECT_LE(paid[0]["valueMicros"], 2000);
}

TEST_F(SandboxMobileAdsTest, AFullScreenAdClosesOnlyOnceItsCloseButtonHasAppeared) {
    Make(Fills(1));
    Calls calls;
    auto ad = LoadAndShow(calls);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(sdk->fullScreenAdShowing());
    EXPECT_FALSE(ad->CanShow()) << "an ad shows once";
    // Payment is reported with the impression, as soon as the ad shows, without waiting for it to
    // close.
    EXPECT_EQ(calls.names, (std::vector<std::string>{"opened", "impression", "paid"}));
    ASSERT_EQ(calls.paid.size(), 1u);
    EXPECT_EQ(calls.paid[0].currencyCode, "EUR");

    // The button is due 5 s after the ad opens: absent at about 4.8 s, present at about 5.1 s.
    app.StepSeconds(4.8);
    EXPECT_FALSE(sdk->closeButton());
    // Where the button will be, a tap does nothing yet.
    pointer.TapScreen(FullScreenAdLayout::For({1280, 720}).close.center());
    app.StepSeconds(0.3);
    ASSERT_TRUE(sdk->closeButton());
    pointer.TapScreen(sdk->closeButton()->center());
    app.Step(2);
    EXPECT_FALSE(sdk->fullScreenAdShowing());
    EXPECT_EQ(calls.names.back(), "closed");
    // The tap made before the button appeared must not have counted as a click on the ad's body
    // either.
    EXPECT_EQ(std::count(calls.names.begin(), calls.names.end(), "clicked"), 0);
    EXPECT_EQ(Trace("closed").size(), 1u);
}

TEST_F(SandboxMobileAdsTest, ATapOnTheBodyIsAClickAndNothingBehindTheAdIsTouched) {
    Make(Fills(1));
    auto* behind = engine::GameObject::Create("Behind");
    auto* counter = behind->AddComponent<CountsClicks>();
    EverywhereRaycaster game;
    game.target = behind;
    // Registered by address, so it has to be removed before this local goes out of scope at the
    // end of the test.
    engine::EventSystem::AddRaycaster(&game);

    Calls calls;
    auto ad = LoadAndShow(calls);
    pointer.TapScreen(Body());
    app.Step(2);
    EXPECT_EQ(calls.names.back(), "clicked");
    EXPECT_EQ(counter->clicks, 0) << "the ad takes the press";
    EXPECT_TRUE(sdk->fullScreenAdShowing()) << "a click does not close the ad";

    // Together with the frames already stepped, this takes the ad past the 5 s its close button
    // needs.
    app.StepSeconds(5);
    pointer.TapScreen(sdk->closeButton()->center());
    app.Step(2);
    // This tap also proves the setup: the raycaster does deliver clicks, so the zero counted
    // earlier was the ad's doing.
    pointer.TapScreen(Body());
    EXPECT_EQ(counter->clicks, 1) << "the game has the pointer back";
    engine::EventSystem::RemoveRaycaster(&game);
}

TEST_F(SandboxMobileAdsTest, ARewardedAdRewardsWhenItsCountdownEnds) {
    Make(Fills(1));
    Calls calls;
    LoadAndShow(calls, FullScreenAdType::Rewarded);
    // The countdown is 15 s: no reward yet at 14.8 s, exactly one at 15.1 s, with the ad still
    // open.
    app.StepSeconds(14.8);
    EXPECT_TRUE(calls.rewards.empty());
    app.StepSeconds(0.3);
    ASSERT_EQ(calls.rewards.size(), 1u);
    EXPECT_EQ(calls.rewards[0].type, "stars");
    EXPECT_EQ(calls.rewards[0].amount, 3);
    EXPECT_EQ(Trace("reward").size(), 1u);

    // Closed before its countdown ends, a rewarded ad gives nothing.
    Calls early;
    app.StepSeconds(1);
    // The first ad must be closed before the next one is loaded and shown, since a second
    // full-screen ad fails to show while one is up.
    pointer.TapScreen(sdk->closeButton()->center());
    app.Step(2);
    LoadAndShow(early, FullScreenAdType::RewardedInterstitial);
    // At 5.1 s the close button is there but the 15 s countdown is not over. The 12 s stepped
    // after closing bring the total to 17.1 s, so a countdown that went on running would be
    // caught.
    app.StepSeconds(5.1);
    pointer.TapScreen(sdk->closeButton()->center());
    app.StepSeconds(12);
    EXPECT_TRUE(early.rewards.empty());
    EXPECT_EQ(early.names.back(), "closed");
}

TEST_F(SandboxMobileAdsTest, ShowingAnAdTwiceOrWhileAnotherShowsFails) {
    Make(Fills(1));
    Calls first, second;
    auto ad = LoadAndShow(first);
    // The second ad loads normally and is returned; it is only its Show that fails, which its own
    // listener hears.
    auto other = LoadAndShow(second);
    ASSERT_TRUE(other);
    EXPECT_EQ(second.names,
              (std::vector<std::string>{"failed_to_show: Another full-screen ad is showing."}));
    // The first ad is still on screen here, and the answer must be that it was already shown, not
    // that another ad is showing.
    ad->Show();
    app.Step();
    EXPECT_EQ(first.names.back(), "failed_to_show: The ad has already been shown.");
}

TEST_F(SandboxMobileAdsTest, BannersSitAtTheirPositionAndReportATapAsAClick) {
    Make(Fills(1, 0.1));
    int clicks = 0;
    auto top = sdk->CreateBanner("t", AdSize::Banner(), AdPosition::Top);
    auto bottom = sdk->CreateBanner("b", AdSize::FullWidthAdaptive(), AdPosition::Bottom);
    bottom->SetListener({.onClicked = [&] { ++clicks; }});
    top->Load({});
    bottom->Load({});
    app.StepSeconds(0.2);
    auto rects = sdk->bannerRects();
    ASSERT_EQ(rects.size(), 2u);
    // Screen y grows upwards, so the top banner ends at 720 and the bottom one starts at 0. Its
    // width is 320 dp at 96 dpi: 320 * 96 / 160 = 192 pixels.
    EXPECT_FLOAT_EQ(rects[0].yMax(), 720);
    EXPECT_FLOAT_EQ(rects[0].width, 320 * 96 / 160.f) << "a standard banner is 320 dp wide";
    EXPECT_FLOAT_EQ(rects[1].y, 0);
    EXPECT_FLOAT_EQ(rects[1].width, 1280) << "an adaptive banner spans the screen";

    pointer.TapScreen(rects[1].center());
    app.Step(2);
    EXPECT_EQ(clicks, 1);
    // Hide and Destroy must both take a banner off the screen, so one banner is put through each.
    bottom->Hide();
    top->Destroy();
    app.Step();
    EXPECT_TRUE(sdk->bannerRects().empty());
    // rects is the copy taken while the banners were up, so this taps where the bottom one used to
    // be.
    pointer.TapScreen(rects[1].center());
    app.Step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// A collapsible banner shows enlarged over half the screen and takes every press: a tap on its
// body is a click, its control or a tap beside it collapses it to a strip.
TEST_F(SandboxMobileAdsTest, ACollapsibleBannerShowsEnlargedUntilCollapsed) {
    Make(Fills(1, 0.1));
    int clicks = 0;
    auto banner = sdk->CreateBanner("c", AdSize::FullWidthAdaptive(), AdPosition::Bottom);
    banner->SetListener({.onClicked = [&] { ++clicks; }});
    banner->Load({{{"collapsible", "bottom"}}});
    app.StepSeconds(0.2);
    ASSERT_EQ(sdk->bannerRects().size(), 1u);
    engine::Rect enlarged = sdk->bannerRects()[0];
    // Half of the 720 pixel screen height.
    EXPECT_FLOAT_EQ(enlarged.height, 360);
    ASSERT_TRUE(sdk->bannerCollapseControl());

    // The game under the rest of the screen hears nothing while the banner is enlarged.
    auto* behind = engine::GameObject::Create("Behind")->AddComponent<CountsClicks>();
    // Would pass each press on to the game object, so its count stays at 0 only if the banner
    // takes them all.
    EverywhereRaycaster everywhere;
    everywhere.target = behind->gameObject();
    engine::EventSystem::AddRaycaster(&everywhere);
    // With y growing upwards, 200 lies inside the banner's 0 to 360, so this is a click. It must
    // leave the banner enlarged, which the control still being there shows.
    pointer.TapScreen({640, 200});
    app.Step(2);
    EXPECT_EQ(clicks, 1) << "a tap on the body";
    EXPECT_TRUE(sdk->bannerCollapseControl());
    pointer.TapScreen(sdk->bannerCollapseControl()->center());
    app.Step(2);
    EXPECT_FALSE(sdk->bannerCollapseControl());
    EXPECT_LT(sdk->bannerRects()[0].height, 100);
    EXPECT_EQ(behind->clicks, 0);
    EXPECT_EQ(Trace("collapsed").size(), 1u);

    // Beside the enlarged banner, a tap collapses it too.
    banner->Load({{{"collapsible", "bottom"}}});
    // Loading the same banner again with the extra enlarges it again once the 0.1 s delay has
    // passed.
    app.StepSeconds(0.2);
    // At y 700 the tap is above the banner's top edge at 360. It collapses the banner but reaches
    // neither the game object nor the click count, which stays at 1 from the tap on the body.
    pointer.TapScreen({640, 700});
    app.Step(2);
    EXPECT_FALSE(sdk->bannerCollapseControl());
    EXPECT_EQ(behind->clicks, 0);
    EXPECT_EQ(clicks, 1);
    engine::EventSystem::RemoveRaycaster(&everywhere);
}

}  // namespace
