#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "AppFlow.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/io/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/CollapsibleBannerManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/RemoteConfigPopupsManager.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneNames.h"
#include "game/menu/Character.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"
#include "game/session/Dentist.h"
#include "game/session/Paciente.h"
#include "game/tools/Aspirador.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Empastador.h"
#include "game/tools/Fresa.h"
#include "game/tools/Gancho.h"
#include "game/tools/Pinzas.h"
#include "game/tools/PinzasGominolas.h"
#include "game/tools/Tenazas.h"
#include "platform/ConsentInfo.h"
#include "platform/LevelPlay.h"
#include "platform/MobileAds.h"
#include "platform/desktop/DesktopConsentInfo.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopRemoteConfigAnalytics.h"

using app_flow::AppFlow;
using engine::GameObject;
using engine::Rect;
using Quillomar::AdsManager;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Where a drawing shows on the screen.
Rect OnScreen(const engine::SpriteRenderer* art) {
    Rect world = art->bounds();
    engine::Vector2 low = engine::EventSystem::WorldToScreen({world.x, world.y, 0});
    engine::Vector2 high = engine::EventSystem::WorldToScreen({world.xMax(), world.yMax(), 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class AdsInApp : public AppFlow {
protected:
    // Past the first minute without ads: banners and interstitials may show.
    void SetUp() override {
        engine::Prefs::SetInt(std::string(AdsManager::PLAYED_TIME_PPKEY), 600);
    }
    bool StartTreatment() {
        if (!ReachMenu()) return false;
        auto slots = engine::FindObjectsOfType<game::Character>();
        if (slots.empty()) return false;
        TapUi(slots.front()->gameObject());
        return Reach("Game");
    }
    // The remote schedule opens the rating invitation at `moment`; one treatment past the ads'
    // pacing ends and the menu shows the invitation on top.
    bool TreatUntilTheRateInvitation(const std::string& moment) {
        auto document = app.dataDir() / "remote.json";
        std::ofstream(document) << R"({"popups": {"popups": [{"name": "rate_us",
            "anyConditions": [{"game_moment": ")"
                                << moment << R"("}]}]}})";
        platform::RemoteConfigAnalytics::Set(
            std::make_unique<platform::DesktopRemoteConfigAnalytics>(
                platform::DesktopRemoteConfigAnalytics::Options{document.string(), app.dataDir()}));
        if (!StartTreatment()) return false;
        app.StepSeconds(AdsManager::Instance()->TimeBetweenFullScreenAdShow());
        game::Dentist::Instance()->SetCurrentGameState(game::Dentist::GameState::Ending);
        if (!Reach("CharacterSelection", 15)) return false;
        app.Step(2);
        auto* top = Quillomar::PopupManager::Instance()->Top();
        return top && top->gameObject()->name() == "RatePopup";
    }
    // Of either ad SDK.
    static std::vector<Rect> Banners() {
        auto rects = platform::MobileAds::Get().bannerRects();
        for (const Rect& r : platform::LevelPlay::Get().bannerRects()) rects.push_back(r);
        return rects;
    }
};

// The banner shows while a child treats and goes when the treatment ends; then the menu shows an
// interstitial, which takes every touch until its close button, after 5 s, closes it.
TEST_F(AdsInApp, ABannerDuringTheTreatmentAndAnInterstitialInTheMenuAfterIt) {
    ASSERT_TRUE(StartTreatment());
    ASSERT_TRUE(app.StepUntil([] { return !Banners().empty(); }, 5));
    app.Step(2);  // the fill reaches the manager on the main thread
    EXPECT_TRUE(AdsManager::Instance()->IsBannerShowing());

    app.StepSeconds(AdsManager::Instance()->TimeBetweenFullScreenAdShow());  // paced from launch
    // The treatment ends: the banner goes before the celebration.
    game::Dentist::Instance()->SetCurrentGameState(game::Dentist::GameState::Ending);
    ASSERT_TRUE(app.StepUntil([] { return Banners().empty(); }, 10));
    ASSERT_TRUE(Reach("CharacterSelection", 15));
    auto& sdk = platform::MobileAds::Get();
    ASSERT_TRUE(app.StepUntil([&] { return sdk.fullScreenAdShowing(); }, 2));
    EXPECT_FALSE(sdk.closeButton().has_value()) << "no way out before 5 s";
    double shownAt = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(app.StepUntil([&] { return sdk.closeButton().has_value(); }, 6));
    EXPECT_GE(engine::Time::realtimeSinceStartup() - shownAt, 4.9);
    pointer.TapScreen(sdk.closeButton()->center());
    ASSERT_TRUE(app.StepUntil([&] { return !sdk.fullScreenAdShowing(); }, 1));
    EXPECT_FALSE(app.log().Contains("[INTERSTITIAL.OnClickEvent]")) << "closing is not a click";
    EXPECT_EQ(Active(), "CharacterSelection") << "the tap reached nothing behind the ad";
}

// An interstitial never shows over a popup that is already open: it waits for its close.
TEST_F(AdsInApp, AnInterstitialWaitsForAPopupAlreadyOpen) {
    ASSERT_TRUE(ReachMenu());
    auto* ads = AdsManager::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return ads->WillInterstitialBeShown(); }, 70));
    auto* popups = Quillomar::RemoteConfigPopupsManager::Instance();
    popups->ForceOpenPopupWithId("rate_us");
    app.Step();
    EXPECT_EQ(popups->BeforeInterstitial(), 0);
    auto& sdk = platform::MobileAds::Get();
    app.StepSeconds(2);
    EXPECT_FALSE(sdk.fullScreenAdShowing()) << "not over the open popup";
    TapUi("Close");
    EXPECT_TRUE(app.StepUntil([&] { return sdk.fullScreenAdShowing(); }, 2));
}

// A popup due when a treatment ends opens before any ad and is the only break before the next
// treatment: the interstitial waits for a later visit, and a visit to the store counts no game.
TEST_F(AdsInApp, APopupAtATreatmentsEndIsTheOnlyBreakBeforeTheNext) {
    ASSERT_TRUE(TreatUntilTheRateInvitation("game_finish"));
    auto& sdk = platform::MobileAds::Get();
    auto* stack = Quillomar::PopupManager::Instance();
    EXPECT_FALSE(sdk.fullScreenAdShowing()) << "the ad does not start under the popup";
    TapUi("Close");
    app.StepSeconds(5);
    EXPECT_FALSE(sdk.fullScreenAdShowing()) << "one break between treatments";

    auto* popups = Quillomar::RemoteConfigPopupsManager::Instance();
    int games = popups->gamesPlayedCount();
    engine::SceneManager::LoadScene(Quillomar::SceneNames::CrossPromoStore);
    ASSERT_TRUE(Reach(Quillomar::SceneNames::CrossPromoStore));
    engine::SceneManager::LoadScene(Quillomar::SceneNames::CharacterSelection);
    ASSERT_TRUE(Reach("CharacterSelection"));
    app.StepSeconds(2);
    EXPECT_EQ(popups->gamesPlayedCount(), games) << "a return from the store is no new game";
    EXPECT_EQ(stack->openPopupCount(), 0);
    EXPECT_FALSE(sdk.fullScreenAdShowing());
}

// A popup the remote schedule wants before an ad opens first in the menu; the interstitial
// follows once it is closed.
TEST_F(AdsInApp, APopupDueBeforeTheMenusInterstitialOpensFirstAndTheAdFollowsItsClose) {
    ASSERT_TRUE(TreatUntilTheRateInvitation("before_ad"));
    auto& sdk = platform::MobileAds::Get();
    auto* stack = Quillomar::PopupManager::Instance();
    app.StepSeconds(2);
    EXPECT_FALSE(sdk.fullScreenAdShowing()) << "the ad waits for the popup";
    TapUi("Close");
    ASSERT_TRUE(app.StepUntil([&] { return sdk.fullScreenAdShowing(); }, 2));
    EXPECT_EQ(stack->openPopupCount(), 0);
}

// A scene change asked for after an interstitial waits until the ad is closed; with no ad due it
// starts at once.
TEST_F(AdsInApp, ASceneChangeAfterAnInterstitialWaitsForItsClose) {
    ASSERT_TRUE(ReachMenu());
    auto* ads = AdsManager::Instance();
    auto* loader = Quillomar::SceneLoader::Instance();
    ASSERT_FALSE(ads->WillInterstitialBeShown()) << "paced from launch";
    loader->LoadSceneAfterInterstitial("Game");
    ASSERT_TRUE(Reach("Game"));

    ASSERT_TRUE(app.StepUntil([&] { return ads->WillInterstitialBeShown(); }, 70));
    loader->LoadSceneAfterInterstitial("CharacterSelection");
    auto& sdk = platform::MobileAds::Get();
    ASSERT_TRUE(app.StepUntil([&] { return sdk.closeButton().has_value(); }, 6));
    EXPECT_EQ(Active(), "Game") << "the change waits for the ad";
    pointer.TapScreen(sdk.closeButton()->center());
    EXPECT_TRUE(Reach("CharacterSelection"));
}

// An interstitial the SDK reports, after the show, as failed to show never closes: the scene
// change goes on without it, and a child is not left waiting.
TEST_F(AdsInApp, ASceneChangeGoesOnWhenItsInterstitialFailsToShow) {
    ASSERT_TRUE(ReachMenu());
    auto* ads = AdsManager::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return ads->WillInterstitialBeShown(); }, 70));
    Quillomar::SceneLoader::Instance()->LoadSceneAfterInterstitial("Game");
    ASSERT_TRUE(ads->interstitial().showing);
    app.Step(2);
    EXPECT_EQ(Active(), "CharacterSelection") << "waiting for the ad";
    ads->interstitial().OnShowFailedEvent({"ADMOB", "", "The ad failed to show."});
    EXPECT_TRUE(Reach("Game"));
}

// Nothing a child touches in the game lies under the banner, on any screen shape: the tray and
// every slot, every stage's tool at rest, the teeth, the suction tool and the home button. The
// patient's eyes and mouth show whole above it, so its face is seen reacting, and the teeth
// stay large: none narrower than a twentieth of the screen's height.
// On each kind of device, through either ad SDK (region RUSSIA has the mediation SDK's).
class PlayFramingOnDevice : public AdsInApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayFramingOnDevice, TheFaceShowsAndTheBannerCoversNoTouchTargetOnAnyScreenShape) {
    if (*GetParam()) platform::Device::Set(std::make_unique<platform::DesktopDevice>(GetParam()));
    ASSERT_TRUE(StartTreatment());
    ASSERT_TRUE(app.StepUntil([] { return !Banners().empty(); }, 5));
    app.StepSeconds(3);  // the view has blended to the mouth
    auto* dentist = game::Dentist::Instance();
    auto* paciente = dentist->_Paciente.get();
    for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}, {2560, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::Set(width, height);
        app.Step(2);
        auto banners = Banners();
        ASSERT_EQ(banners.size(), 1u);
        std::vector<std::pair<std::string, Rect>> targets;
        auto add = [&](GameObject* go) {
            if (!go) return;
            for (auto* art : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
                targets.push_back({go->name(), OnScreen(art)});
        };
        add(dentist->_Bandeja.get());
        for (engine::Component* tool : std::initializer_list<engine::Component*>{
                 dentist->_PinzasGominolas.get(), dentist->_Tenazas.get(), dentist->_Cepillo.get(),
                 dentist->_Gancho.get(), dentist->_Pinzas.get(), dentist->_Fresa.get(),
                 dentist->_Empastador.get()})
            add(tool->gameObject());
        for (auto& tooth : game::Boca::Instance()->Dientes()) add(tooth->gameObject());
        add(game::Aspirador::Instance()->gameObject());
        targets.push_back(
            {"Home", engine::RectTransform::Of(GameObject::Find("Home"))->ScreenRect()});
        for (const auto& [name, rect] : targets)
            EXPECT_FALSE(Overlap(rect, banners[0]))
                << name << " at y " << rect.y << " under the banner up to " << banners[0].yMax();

        const Rect above{0, banners[0].yMax(), float(width), height - banners[0].yMax()};
        for (const engine::SpriteRenderer* art :
             {paciente->_OjoIzquierdo.get(), paciente->_OjoDerecho.get(),
              paciente->_Boca->GetComponent<engine::SpriteRenderer>()}) {
            Rect rect = OnScreen(art);
            EXPECT_TRUE(rect.x >= above.x && rect.xMax() <= above.xMax() && rect.y >= above.y &&
                        rect.yMax() <= above.yMax())
                << art->gameObject()->name() << " from y " << rect.y << " to " << rect.yMax();
        }
        for (auto& tooth : game::Boca::Instance()->Dientes()) {
            auto* base = tooth->_DienteBase->GetComponent<engine::SpriteRenderer>();
            EXPECT_GE(OnScreen(base).width, height / 20.0f) << tooth->gameObject()->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayFramingOnDevice,
                         ::testing::Values("", "config/devices/phone", "config/devices/region-ru",
                                           "config/devices/tablet"),
                         [](const auto& info) {
                             std::string_view path = info.param;
                             std::string name(path.substr(path.rfind('/') + 1));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name.empty() ? std::string("desktop") : name;
                         });

// The privacy options sit in the settings popup and show only to a user the consent SDK asks to
// be offered them: there a tap brings the consent form back, once a grown-up passed the age check.
class PrivacyOptions : public AdsInApp, public ::testing::WithParamInterface<bool> {};

TEST_P(PrivacyOptions, ShowInTheSettingsOnlyInARegulatedRegion) {
    const bool regulated = GetParam();
    if (regulated)
        platform::Device::Set(
            std::make_unique<platform::DesktopDevice>("config/devices/regulated-region"));
    ASSERT_TRUE(ReachMenu());
    auto& consent = platform::ConsentInfo::Get();
    if (regulated) {
        ASSERT_TRUE(app.StepUntil([&] { return consent.formShowing(); }, 5));
        pointer.TapScreen(consent.allowButton()->center());
        ASSERT_TRUE(app.StepUntil([&] { return !consent.formShowing(); }, 2));
    }
    app.StepSeconds(2);
    TapUi("Settings");
    app.StepSeconds(1);
    GameObject* button = GameObject::Find("PrivacyOptions");
    EXPECT_EQ(button && button->activeInHierarchy(), regulated);
    if (!regulated) return;
    TapUi(button);
    app.Step();
    EXPECT_FALSE(consent.formShowing());
    ASSERT_TRUE(PassAgeCheck());
    EXPECT_TRUE(app.StepUntil([&] { return consent.formShowing(); }, 2));
}

INSTANTIATE_TEST_SUITE_P(Region, PrivacyOptions, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Regulated" : "Unregulated"; });

// A parent who refused ads at first can allow them later in the privacy options: the ads start
// then, in the same run.
TEST_F(AdsInApp, AfterARefusalThePrivacyOptionsCanStillAllowAds) {
    platform::Device::Set(
        std::make_unique<platform::DesktopDevice>("config/devices/regulated-region"));
    ASSERT_TRUE(ReachMenu());
    auto& consent = static_cast<platform::DesktopConsentInfo&>(platform::ConsentInfo::Get());
    ASSERT_TRUE(app.StepUntil([&] { return consent.formShowing(); }, 5));
    pointer.TapScreen(consent.declineButton()->center());
    app.StepSeconds(20);
    auto* ads = AdsManager::Instance();
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_FALSE(consent.formShowing()) << "not asked again by itself";

    TapUi("Settings");
    app.StepSeconds(1);
    TapUi("PrivacyOptions");
    app.Step();
    ASSERT_TRUE(PassAgeCheck());
    ASSERT_TRUE(app.StepUntil([&] { return consent.formShowing(); }, 2));
    pointer.TapScreen(consent.allowButton()->center());
    EXPECT_TRUE(app.StepUntil([&] { return ads->IsInitialized(); }, 15));
}

}  // namespace

namespace {

// The packaged "AdSettings" are installed after the consent flow and the remote configuration,
// before the ads manager reads its phase lengths.
TEST_F(AdsInApp, TheRemoteAdTimingIsInBeforeTheAdsStart) {
    ASSERT_TRUE(ReachMenu());
    auto* ads = AdsManager::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return ads->IsInitialized(); }, 15));
    EXPECT_EQ(ads->AdsConfig().TimeNoAds, 60);
    EXPECT_EQ(ads->AdsConfig().TimeBetweenFullScreenAds, 60);
    auto log = app.log().texts(engine::LogLevel::Info);
    auto at = [&](std::string_view fragment) {
        return std::find_if(log.begin(), log.end(),
                            [&](const std::string& line) {
                                return line.find(fragment) != std::string::npos;
                            }) -
               log.begin();
    };
    EXPECT_LT(at("Retrieving AdsInfo"), at("Initialization mode: "));
    EXPECT_LT(at("Initialization mode: "), ptrdiff_t(log.size()));
}

// A new player's second treatment, the one the collapsible schedule would enlarge, still gets a
// strip below the play: no banner covers the mouth or takes the child's touches.
TEST_F(AdsInApp, EveryTreatmentsBannerIsAStripBelowThePlay) {
    auto& sdk = platform::MobileAds::Get();
    auto expectStrip = [&](const char* which) {
        ASSERT_TRUE(app.StepUntil([&] { return !Banners().empty(); }, 5)) << which;
        app.Step(2);
        EXPECT_FALSE(sdk.bannerCollapseControl()) << which;
        ASSERT_EQ(Banners().size(), 1u) << which;
        EXPECT_LT(Banners()[0].height, 100) << which;
    };
    ASSERT_TRUE(StartTreatment());
    expectStrip("first treatment");
    game::Dentist::Instance()->SetCurrentGameState(game::Dentist::GameState::Ending);
    ASSERT_TRUE(Reach("CharacterSelection", 15));
    // The menu's interstitial, closed as a parent would.
    if (app.StepUntil([&] { return sdk.fullScreenAdShowing(); }, 2)) {
        ASSERT_TRUE(app.StepUntil([&] { return sdk.closeButton().has_value(); }, 6));
        pointer.TapScreen(sdk.closeButton()->center());
        ASSERT_TRUE(app.StepUntil([&] { return !sdk.fullScreenAdShowing(); }, 1));
    }
    TapUi(engine::FindObjectsOfType<game::Character>().front()->gameObject());
    ASSERT_TRUE(Reach("Game"));
    expectStrip("second treatment");
    EXPECT_FALSE(Quillomar::CollapsibleBannerManager::Instance()->isCollapsibleBannerVisible());

    // Left unfinished, the treatment takes its banner along.
    TapUi("Home");
    ASSERT_TRUE(Reach("CharacterSelection"));
    app.Step(3);
    EXPECT_TRUE(Banners().empty());
}

}  // namespace
