// The promotion of the studio's other games through the real screens: the menu's bar and store
// button, the store scene, and the addresses that leave the app.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppFlow.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/crosspromo/CrossPromoBar.h"
#include "framework/crosspromo/CrossPromoInfoLoader.h"
#include "framework/crosspromo/CrossPromoStoreButton.h"
#include "framework/crosspromo/CrossPromoStoreFeatured.h"
#include "framework/crosspromo/CrossPromoStoreGameBox.h"
#include "platform/NullRemoteConfigAnalytics.h"
#include "platform/desktop/DesktopImageCache.h"
#include "platform/desktop/DesktopRemoteConfigAnalytics.h"
#include "support/JsonLines.h"
#include "support/LocalHttpServer.h"

namespace app_flow {

using namespace Quillomar::CrossPromo;
using testing_support::LocalHttpServer;

namespace {

const std::string kSite = std::string(DENTIST_ASSETS_DIR) + "/crosspromo";
const std::string kPackaged = "asset:crosspromo/";

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The site of the hand server: the packaged configuration pointed at it, and its pictures.
std::map<std::string, LocalHttpServer::Response> Site() {
    std::map<std::string, LocalHttpServer::Response> routes;
    for (const char* dir : {"icons", "featured"})
        for (const auto& entry : std::filesystem::directory_iterator(kSite + "/" + dir))
            routes["/" + std::string(dir) + "/" + entry.path().filename().string()] = {
                200, Read(entry.path().string())};
    return routes;
}

template <typename T>
std::vector<T*> Live() {
    return engine::FindObjectsOfType<T>();
}

}  // namespace

class CrossPromo : public AppFlow {
protected:
    // Serves the catalogue and its pictures from this machine and makes it the remote source.
    void ServeCatalogue() {
        server = std::make_unique<LocalHttpServer>(Site(), 120);
        std::string config = Read(std::string(DENTIST_ASSETS_DIR) + "/config/remote_config.json");
        for (size_t at; (at = config.find(kPackaged)) != std::string::npos;)
            config.replace(at, kPackaged.size(), server->Url("/"));
        server->Route("/remote_config.json", {200, config});
        InstallImageCache();
        platform::RemoteConfigAnalytics::Set(
            std::make_unique<platform::DesktopRemoteConfigAnalytics>(
                platform::DesktopRemoteConfigAnalytics::Options{server->Url("/remote_config.json"),
                                                                app.dataDir()}));
    }
    // The real service, which goes out to the network.
    void InstallImageCache() {
        platform::ImageCache::Set(std::make_unique<platform::DesktopImageCache>(
            platform::DesktopImageCache::Options{app.dataDir()}));
    }
    bool AwaitTiles(size_t count) {
        return testing_support::AwaitRealTime(app, [&] {
            auto boxes = Live<CrossPromoBarGameBox>();
            if (boxes.size() != count) return false;
            for (auto* box : boxes)
                if (box->m_gameIcon->sprite() == Utilities::GetDefaultIcon()) return false;
            return true;
        });
    }
    std::vector<nlohmann::json> Lines(const char* file) {
        return testing_support::ReadJsonLines(app.dataDir() / file);
    }
    std::unique_ptr<LocalHttpServer> server;
};

// The whole trip: the bar fills with the served icons (kept on disk), a tile opens the store
// with its game featured, a store tile leaves through its tagged store link, the home button
// comes back, and the store button reaches the store with the first featured game.
TEST_F(CrossPromo, TheBarLeadsToTheStoreAndItsLinksCarryTheirOrigin) {
    ServeCatalogue();
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(AwaitTiles(4)) << "the bar never showed four served icons";
    auto cached = std::filesystem::directory_iterator(app.dataDir() /
                                                      platform::DesktopImageCache::kCacheFolder);
    EXPECT_EQ(std::distance(begin(cached), end(cached)), 4);

    auto tiles = Live<CrossPromoBarGameBox>();
    auto second = std::find_if(tiles.begin(), tiles.end(), [](auto* t) { return t->Index == 1; });
    ASSERT_NE(second, tiles.end());
    TapUi((*second)->gameObject());
    ASSERT_TRUE(Reach("QLM_CrossPromoStore"));
    auto events = Lines("analytics.jsonl");
    auto click = std::find_if(events.begin(), events.end(),
                              [](const auto& e) { return e["name"] == "BannerClick"; });
    ASSERT_NE(click, events.end());
    EXPECT_EQ((*click)["params"][0]["name"], "Game");
    EXPECT_EQ((*click)["params"][0]["value"], "com.orbeno.hairsalon");

    app.Step(2);
    auto banners = Live<CrossPromoStoreFeatured>();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->Index, 1) << "the tapped game takes the banner";
    EXPECT_EQ(banners[0]->m_gameNameText->text(), "Hair Salon");
    EXPECT_EQ(Live<CrossPromoStoreGameBox>().size(), 5u) << "every other game gets a tile";

    // Pet Vet's tile, once revealed, leaves through its tracking link.
    CrossPromoStoreGameBox* petVet = nullptr;
    for (auto* box : Live<CrossPromoStoreGameBox>())
        if (box->Index == 0) petVet = box;
    ASSERT_NE(petVet, nullptr);
    ASSERT_TRUE(
        testing_support::AwaitRealTime(app, [&] { return petVet->m_button->interactable(); }));
    app.StepSeconds(0.6);
    TapUi(petVet->gameObject());
    EXPECT_TRUE(Lines("opened_links.jsonl").empty()) << "not before the age check";
    ASSERT_TRUE(PassAgeCheck());
    auto links = Lines("opened_links.jsonl");
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.back()["address"],
              "https://track.orbeno.example/petvet?src=dentist&pcn=CP_BNR.Dentist&pscn=com.orbeno."
              "hairsalon");

    TapUi("Home");
    ASSERT_TRUE(Reach("CharacterSelection"));
    app.Step(3);
    TapUi("CrossPromoStoreButton");
    ASSERT_TRUE(Reach("QLM_CrossPromoStore"));
    app.Step(2);
    ASSERT_EQ(Live<CrossPromoStoreFeatured>().size(), 1u);
    EXPECT_EQ(Live<CrossPromoStoreFeatured>()[0]->Index, 0) << "the first featured game";
    TapUi("MoreGames");
    ASSERT_TRUE(PassAgeCheck());
    events = Lines("analytics.jsonl");
    auto moreGames = std::find_if(events.rbegin(), events.rend(),
                                  [](const auto& e) { return e["name"] == "MoreGamesClick"; });
    ASSERT_NE(moreGames, events.rend());
    EXPECT_EQ((*moreGames)["params"][0]["value"], "StoreButton");
    EXPECT_EQ(Lines("opened_links.jsonl").back()["address"],
              "https://play.google.com/store/apps/dev?id=7301845529630154120");
}

// Without remote configuration the catalogue is read after 10 s, finds nothing, and the bar and
// the store button stay in their waiting look for the rest of the run; the store stays shut.
TEST_F(CrossPromo, AnUnreadyCatalogueKeepsTheBarAndTheStoreButtonWaiting) {
    platform::RemoteConfigAnalytics::Set(std::make_unique<platform::NullRemoteConfigAnalytics>());
    ASSERT_TRUE(ReachMenu());
    app.StepSeconds(12);
    EXPECT_TRUE(app.log().Contains("[QLM - CrossPromo] Retrieved Info is NULL"));
    auto* bar = Live<CrossPromoBar>().front();
    EXPECT_TRUE(bar->m_loadingGO->activeSelf());
    EXPECT_TRUE(Live<CrossPromoBarGameBox>().empty());
    auto* button = Live<CrossPromoStoreButton>().front();
    EXPECT_FALSE(button->m_clickable);
    EXPECT_TRUE(button->m_loadingGO->activeSelf());
    TapUi("CrossPromoStoreButton");
    app.Step(30);
    EXPECT_EQ(Active(), "CharacterSelection");
}

// The store button records where to come back to; a stored name that is no scene of the build
// order (a damaged preferences file) still leads home to the menu rather than nowhere.
TEST_F(CrossPromo, HomeGoesBackToTheRecordedSceneOrElseTheMenu) {
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(engine::Prefs::GetString(Utilities::_PP_backSceneKey), "CharacterSelection");
    engine::Prefs::SetString(Utilities::_PP_backSceneKey, "Nowhere");
    app.Load("QLM_CrossPromoStore");
    app.Step(3);
    TapUi("Home");
    EXPECT_TRUE(Reach("CharacterSelection"));
}

// Offline, the packaged catalogue shows its real icons from the cache's packaged layer, quietly.
TEST_F(CrossPromo, OfflineTheTilesShowThePackagedIcons) {
    InstallImageCache();
    ASSERT_TRUE(ReachMenu());
    auto shown = [](auto* tile) {
        return tile->m_gameIcon->sprite() != Utilities::GetDefaultIcon();
    };
    ASSERT_TRUE(testing_support::AwaitRealTime(app, [&] {
        auto tiles = Live<CrossPromoBarGameBox>();
        return tiles.size() == 4 && std::all_of(tiles.begin(), tiles.end(), shown);
    }));
    for (auto* tile : Live<CrossPromoBarGameBox>()) EXPECT_TRUE(tile->HasIcon());
    EXPECT_FALSE(app.log().Contains("not retrieved"));
    EXPECT_EQ(app.log().texts(engine::LogLevel::Warning), std::vector<std::string>{});
}

}  // namespace app_flow
