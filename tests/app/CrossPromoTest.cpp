// The promotion of the studio's other games through the real screens: the menu's store button
// behind the age check, the store scene, and the addresses that leave the app.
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
    std::vector<nlohmann::json> Lines(const char* file) {
        return testing_support::ReadJsonLines(app.dataDir() / file);
    }
    std::unique_ptr<LocalHttpServer> server;
};

// The menu carries one promotion, the store button, and no bar. It opens the store only after
// the age check; the banner shows the first featured game, its tagged store link asks the check
// again, the home button comes back, and the more-games button leaves for the publisher's page.
TEST_F(CrossPromo, TheStoreButtonAsksAGrownUpAndTheStoreLinksCarryTheirOrigin) {
    ServeCatalogue();
    ASSERT_TRUE(ReachMenu());
    EXPECT_TRUE(Live<CrossPromoBar>().empty()) << "no promotion tiles in the child's menu";
    auto* button = Live<CrossPromoStoreButton>().front();
    ASSERT_TRUE(testing_support::AwaitRealTime(app, [&] { return button->m_clickable; }));
    TapUi("CrossPromoStoreButton");
    app.Step(30);
    EXPECT_EQ(Active(), "CharacterSelection") << "not before the age check";
    ASSERT_TRUE(PassAgeCheck());
    ASSERT_TRUE(Reach("QLM_CrossPromoStore"));

    app.Step(2);
    auto banners = Live<CrossPromoStoreFeatured>();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->Index, 0) << "the first featured game";
    EXPECT_EQ(banners[0]->m_gameNameText->text(), "Pet Vet");
    EXPECT_EQ(Live<CrossPromoStoreGameBox>().size(), 5u) << "every other game gets a tile";
    ASSERT_TRUE(
        testing_support::AwaitRealTime(app, [&] { return banners[0]->m_button->interactable(); }));
    app.StepSeconds(0.6);
    TapUi(banners[0]->gameObject());
    EXPECT_TRUE(Lines("opened_links.jsonl").empty()) << "not before the age check";
    ASSERT_TRUE(PassAgeCheck());
    auto links = Lines("opened_links.jsonl");
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(
        links.back()["address"],
        "https://track.orbeno.example/petvet?src=dentist&pcn=CP_STR.Dentist&pscn=StoreButton");

    TapUi("MoreGames");
    ASSERT_TRUE(PassAgeCheck());
    auto events = Lines("analytics.jsonl");
    auto moreGames = std::find_if(events.rbegin(), events.rend(),
                                  [](const auto& e) { return e["name"] == "MoreGamesClick"; });
    ASSERT_NE(moreGames, events.rend());
    EXPECT_EQ((*moreGames)["params"][0]["value"], "StoreButton");
    EXPECT_EQ(Lines("opened_links.jsonl").back()["address"],
              "https://play.google.com/store/apps/dev?id=7301845529630154120");
    TapUi("Home");
    EXPECT_TRUE(Reach("CharacterSelection"));
}

// Without remote configuration the catalogue is read after 10 s, finds nothing, and the store
// button stays in its waiting look for the rest of the run; the store stays shut.
TEST_F(CrossPromo, AnUnreadyCatalogueKeepsTheStoreButtonWaiting) {
    platform::RemoteConfigAnalytics::Set(std::make_unique<platform::NullRemoteConfigAnalytics>());
    ASSERT_TRUE(ReachMenu());
    app.StepSeconds(12);
    EXPECT_TRUE(app.log().Contains("[QLM - CrossPromo] Retrieved Info is NULL"));
    auto* button = Live<CrossPromoStoreButton>().front();
    EXPECT_FALSE(button->m_clickable);
    EXPECT_TRUE(button->m_loadingGO->activeSelf());
    TapUi("CrossPromoStoreButton");
    app.Step(30);
    EXPECT_EQ(Active(), "CharacterSelection");
    EXPECT_FALSE(Quillomar::AgeVerification::Instance()->popup()->isOpen());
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

// Offline, the store shows the packaged catalogue's titles over its packaged pictures, and every
// item answers: its store link asks for the age check, even for a game without a tracking link.
TEST_F(CrossPromo, OfflineEveryStoreItemShowsItsTitleAndAnswers) {
    InstallImageCache();
    ASSERT_TRUE(ReachMenu());
    auto* button = Live<CrossPromoStoreButton>().front();
    ASSERT_TRUE(testing_support::AwaitRealTime(app, [&] { return button->m_clickable; }));
    TapUi("CrossPromoStoreButton");
    ASSERT_TRUE(PassAgeCheck());
    ASSERT_TRUE(Reach("QLM_CrossPromoStore"));
    std::vector<CrossPromoStoreItem*> items;
    for (auto* tile : Live<CrossPromoStoreGameBox>()) items.push_back(tile);
    for (auto* banner : Live<CrossPromoStoreFeatured>()) items.push_back(banner);
    ASSERT_EQ(items.size(), 6u);
    ASSERT_TRUE(testing_support::AwaitRealTime(app, [&] {
        return std::all_of(items.begin(), items.end(),
                           [](auto* item) { return item->m_button->interactable(); });
    })) << "an item stayed covered";
    EXPECT_FALSE(app.log().Contains("not retrieved"));
    for (auto* tile : Live<CrossPromoStoreGameBox>()) {
        EXPECT_NE(tile->m_gameIcon->sprite(), Utilities::GetDefaultIcon());
        EXPECT_FALSE(tile->m_gameNameText->text().empty());
        EXPECT_FALSE(tile->m_fadeImg->gameObject()->activeSelf());
    }
    // The items in view without scrolling: the banner and the first row.
    engine::Rect view = engine::RectTransform::Of(GameObject::Find("ScrollArea"))->ScreenRect();
    size_t tapped = 0;
    for (auto* item : items) {
        if (!view.Contains(engine::RectTransform::Of(item->gameObject())->ScreenRect().center()))
            continue;
        TapUi(item->gameObject());
        ASSERT_TRUE(PassAgeCheck()) << item->index();
        ++tapped;
    }
    EXPECT_GE(tapped, 4u);
    EXPECT_EQ(Lines("opened_links.jsonl").size(), tapped);
}

}  // namespace app_flow
