/*
 * Feeds catalogue text to `CrossPromoInfoLoader::Parse` and reads back the sorted game list, the
 * store links, the texts picked by language and the events raised. Indexes in these tests refer to
 * the sorted list, not to the document: bar games hold places 0 to 2 and store games 3 to 5. The
 * events belong to the class rather than to one loader, so handlers are removed within the test
 * that adds them.
 */
#include "CrossPromoFixture.h"
#include "framework/crosspromo/CrossPromoInfoLoader.h"

namespace crosspromo_test {

using Quillomar::CrossPromo::CrossPromoInfoLoader;
using Quillomar::CrossPromo::LanguageCode;
using Quillomar::CrossPromo::LanguagePairs;
using Quillomar::CrossPromo::StoreThrough;
using Quillomar::CrossPromo::Utilities;

TEST_F(CrossPromoFixture, BarGamesComeFirstByPositionThenStoreGamesInDocumentOrder) {
    int raised = 0;
    // The handler captures a local by reference and the event outlives the test, so it has to be
    // removed before `raised` goes out of scope.
    auto token = CrossPromoInfoLoader::OnRawDataRetrieved.Add([&] { ++raised; });
    ASSERT_TRUE(loader->Parse(kCatalogue));
    CrossPromoInfoLoader::OnRawDataRetrieved.Remove(token);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(loader->IsRawDataRetrieved());
    // The hidden game at position -1 counts towards the total of seven, though the sorted list
    // below holds only six.
    EXPECT_EQ(loader->TotalGamesAmount(), 7);
    EXPECT_EQ(loader->BarGamesAmount(), 3);
    std::vector<std::string> bundles;
    for (const auto& game : loader->m_gameInfoList) bundles.push_back(game.m_bundle);
    // `g.one` is found although its key is spelled `android_bundle` in the document.
    EXPECT_EQ(bundles, (std::vector<std::string>{"g.one", "g.two", "g.three", "g.storeA",
                                                 "g.storeB", "g.storeC"}));
    // The featured games stood at 1 and 4 in the document; after sorting, `g.storeA` is at 3 and
    // `g.storeB` at 4.
    EXPECT_EQ(loader->FeaturedGamesIndexes(), (std::vector<int>{3, 4}));
    EXPECT_EQ(loader->m_gameInfoList[4].m_indexInRetrievedList, 4);
    // The retrieved list is reordered as well: `g.one` was third in the document.
    EXPECT_EQ(loader->m_retrievedCrossPromoInfo.GameInfoList[0].Android_Bundle, "g.one");
    EXPECT_EQ(loader->m_gameInfoList[2].m_color, (engine::Color{1, 0, 0, 1}));
    // Text that is no colour gives transparent black, while a game with no colour at all gets
    // white.
    EXPECT_EQ(loader->m_gameInfoList[1].m_color, (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(loader->m_gameInfoList[5].m_color, engine::Color::white()) << "no colour given";
}

TEST_F(CrossPromoFixture, StoreLinksCarryTheCampaignTagOrFallBackToThePlainStorePage) {
    ASSERT_TRUE(loader->Parse(kCatalogue));
    const auto& three = loader->m_gameInfoList[2].m_links;
    // The old `pcn` value is replaced where it stands and `x=1` survives. The tag ends in the
    // document's `GameName`; link 0 carries the banner tag and link 1 the store tag.
    EXPECT_EQ(three[0], "https://t.example/three?pcn=CP_BNR.Dentist&x=1");
    EXPECT_EQ(three[1], "https://t.example/three?pcn=CP_STR.Dentist&x=1");
    std::string plain = std::string(Utilities::_AndroidLinkRoot) + "g.storeA";
    EXPECT_EQ(loader->m_gameInfoList[3].m_links[0], plain) << "an ftp tracking link is invalid";
    EXPECT_EQ(loader->m_gameInfoList[3].m_links[1], plain);
}

TEST_F(CrossPromoFixture, TitlesAndBannersByLanguage) {
    ASSERT_TRUE(loader->Parse(kCatalogue));
    // No French title exists, so the English one is taken even though the Spanish one is listed
    // first.
    EXPECT_EQ(loader->GetGameName(2, LanguageCode::FR), "Three");
    EXPECT_EQ(loader->GetGameName(2, LanguageCode::ES), "Tres");
    EXPECT_EQ(loader->GetGameName(3, LanguageCode::EN), "Solo") << "only ES: for any request";
    EXPECT_EQ(loader->GetGameName(0, LanguageCode::EN), "") << "no titles";
    EXPECT_EQ(loader->GetGameName(99, LanguageCode::EN), "");
    EXPECT_EQ(loader->GetFeaturedURL(3, LanguageCode::ES), "https://f/a_en.png")
        << "a lower-case code is skipped";
    // Neither German nor English is offered, so the French picture is used; `XX` is no known
    // language.
    EXPECT_EQ(loader->GetFeaturedURL(4, LanguageCode::DE), "https://f/b_fr.png");
    EXPECT_EQ(CrossPromoInfoLoader::PickByLanguage(LanguagePairs{{"XX", "x"}, {"ID", "id"}},
                                                   LanguageCode::ID),
              "id");
}

TEST_F(CrossPromoFixture, NoFeaturedGameLeavesTheListAbsent) {
    ASSERT_TRUE(loader->Parse(R"({"GameInfoList": [{"Android_Bundle": "a"}]})"));
    EXPECT_FALSE(loader->FeaturedGamesIndexes().has_value());
    EXPECT_EQ(loader->BarGamesAmount(), 0);
}

TEST_F(CrossPromoFixture, AnUnreadableDocumentLeavesTheCatalogueUnready) {
    for (const char* text : {"", "null", "[1, 2]", "{\"GameInfoList\": [", "\"text\""}) {
        // Cleared each time round, so the message has to come from this very text and not from the
        // one before.
        app.log().Clear();
        EXPECT_FALSE(loader->Parse(text)) << text;
        EXPECT_TRUE(app.log().Contains("[QLM - CrossPromo] Retrieved Info is NULL")) << text;
    }
    EXPECT_FALSE(loader->IsRawDataRetrieved());
}

TEST_F(CrossPromoFixture, ASecondLoaderDestroysItselfAndTheFirstStays) {
    auto* second = engine::GameObject::Create("Second")
                       ->AddComponent<Quillomar::CrossPromo::CrossPromoInfoLoader>();
    // Taken before the step, because the plain pointer `second` can't be used once its object is
    // gone, whereas the reference then tests false.
    engine::Ref<engine::GameObject> secondObject = second->gameObject();
    app.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(CrossPromoInfoLoader::Instance(), loader);
}

TEST_F(CrossPromoFixture, LanguageChangesAreAnnounced) {
    int raised = 0;
    auto token = CrossPromoInfoLoader::OnLanguageChanged.Add([&] { ++raised; });
    loader->SetLanguage("IT");
    CrossPromoInfoLoader::OnLanguageChanged.Remove(token);
    EXPECT_EQ(loader->Language(), LanguageCode::IT);
    EXPECT_TRUE(loader->m_languageJustChanged);
    EXPECT_EQ(raised, 1);
}

}  // namespace crosspromo_test
