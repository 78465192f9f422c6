#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "AppFlow.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/io/Prefs.h"
#include "framework/ads/AdsManager.h"
#include "framework/foundation/NetworkManager.h"
#include "framework/foundation/PauseManager.h"
#include "game/session/Paciente.h"
#include "platform/MobileAds.h"

using app_flow::AppFlow;
using Quillomar::AdsManager;

namespace {

class AppLife : public AppFlow {
protected:
    // Plays `text` as a --script file would, from now on.
    void Play(const std::string& text) {
        auto parsed = engine::InputScript::Parse(text, "script");
        ASSERT_TRUE(parsed.script) << parsed.error;
        engine::Input::PlayScript(std::move(*parsed.script));
    }
    // Every analytics event of that name, as its backend wrote it.
    std::vector<nlohmann::json> Sent(const std::string& name) {
        std::vector<nlohmann::json> found;
        std::ifstream in(app.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line);
            if (event["name"] == name) found.push_back(event);
        }
        return found;
    }
    // The script's times are seconds since start-up.
    std::string At(double fromNow, const std::string& what) {
        return std::to_string(engine::Time::realtimeAsDouble() + fromNow) + " " + what + "\n";
    }
};

// Leaving the app from the menu and coming back counts a return to the foreground; with the
// app-open frequency 0 of our scene data no app-open ad shows for it.
TEST_F(AppLife, APauseAndResumeInTheMenuCountsAReturnAndShowsNoAppOpenAd) {
    ASSERT_TRUE(ReachMenu());
    auto* ads = AdsManager::Instance();
    ASSERT_TRUE(ads);
    ASSERT_TRUE(app.StepUntil([&] { return ads->IsInitialized(); }, 10));
    int before = ads->appClosedTimes();
    Play(At(0.5, "pause") + At(1.5, "resume"));
    app.StepSeconds(1);
    EXPECT_TRUE(engine::Engine::Get().applicationPaused());
    app.StepSeconds(3);
    EXPECT_FALSE(engine::Engine::Get().applicationPaused());
    EXPECT_EQ(ads->appClosedTimes(), before + 1);
    EXPECT_TRUE(app.log().Contains("[AdsManager.OnApplicationPause] True"));
    EXPECT_TRUE(app.log().Contains("[AdsManager.OnApplicationPause] False"));
    EXPECT_FALSE(platform::MobileAds::Get().fullScreenAdShowing());
    EXPECT_FALSE(app.log().Contains("[APP_OPEN.OnShowEvent]"));
    EXPECT_EQ(Active(), "CharacterSelection");
}

// The network going away is reported once to analytics; coming back over mobile data is no
// loss.
TEST_F(AppLife, ALostNetworkIsReportedToAnalytics) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(Quillomar::NetworkManager::Instance());
    Play(At(0.5, "network off") + At(7, "network carrier") + At(14, "network off"));
    app.StepSeconds(21);
    EXPECT_EQ(Sent("no_internet_connection").size(), 2u);
    EXPECT_TRUE(app.log().Contains("Changed to: ReachableViaCarrierDataNetwork"));
}

// A fullscreen ad freezes the game behind it, and its close thaws it.
TEST_F(AppLife, AnInterstitialFreezesTheGameUntilItCloses) {
    engine::Prefs::SetInt(std::string(AdsManager::PLAYED_TIME_PPKEY), 600);
    ASSERT_TRUE(ReachMenu());
    auto* ads = AdsManager::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return ads->WillInterstitialBeShown(); }, 70));
    ads->ShowInterstitial();
    auto& sdk = platform::MobileAds::Get();
    ASSERT_TRUE(app.StepUntil([&] { return sdk.fullScreenAdShowing(); }, 2));
    app.Step(2);
    EXPECT_TRUE(Quillomar::PauseManager::IsSuspended());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(app.StepUntil([&] { return sdk.closeButton().has_value(); }, 6));
    pointer.TapScreen(sdk.closeButton()->center());
    ASSERT_TRUE(app.StepUntil([] { return !Quillomar::PauseManager::IsSuspended(); }, 2));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// A shake of the device makes the patient dizzy: the eyes leave their place and come back.
TEST_F(AppLife, AShakeMakesThePatientDizzy) {
    app.Load("Game");
    app.Step(5);
    auto* patient = engine::FindObjectsOfType<game::Paciente>().front();
    auto* eyes = patient->_Ojos.get();
    engine::Vector3 rest = eyes->transform()->position();
    engine::Input::QueueShake();
    app.StepSeconds(0.5);
    EXPECT_GT(engine::Vector3::Distance(eyes->transform()->position(), rest), 0.05f);
    app.StepSeconds(3);
    EXPECT_LT(engine::Vector3::Distance(eyes->transform()->position(), rest), 0.05f);
}

}  // namespace
