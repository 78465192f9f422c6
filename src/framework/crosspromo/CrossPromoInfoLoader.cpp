/*
 * Waits for remote configuration, turns its text into ordered display records and announces them.
 * Control runs from Awake through Load to Parse, which fills the records, counts and featured
 * indexes before it invokes OnRawDataRetrieved. The parsed document is reordered in step with the
 * records, so one index serves Game, GetGameName and GetFeaturedURL alike. The way to the store
 * goes through the age check, and the featured index and the route are stored before the scene is
 * loaded.
 */
#include "CrossPromoInfoLoader.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"
#include "framework/events/FirebaseManager.h"
#include "framework/parental/AgeVerification.h"

namespace Quillomar::CrossPromo {

void CrossPromoInfoLoader::Awake() {
    Singleton::Awake();
    // The base Awake settles which loader is the instance. A duplicate has to stop here, or it
    // would reset the language and start a second Load.
    if (Instance() != this) {
        gameObject()->SetActive(false);
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    // A square window counts as landscape.
    m_baseOrientation = engine::Screen::width() >= engine::Screen::height()
                            ? ScreenOrientation::LandscapeLeft
                            : ScreenOrientation::Portrait;
    SetLanguage(Utilities::GetSystemLanguage());
    StartRoutine(Load());
}

void CrossPromoInfoLoader::SetLanguage(LanguageCode languageCode) {
    m_language = languageCode;
    m_languageJustChanged = true;
    OnLanguageChanged.Invoke();
}

void CrossPromoInfoLoader::SetLanguage(std::string_view languageCodeString) {
    SetLanguage(Utilities::GetLanguageCodeFromString(languageCodeString));
}

engine::Routine CrossPromoInfoLoader::Load() {
    double start = engine::Time::realtimeAsDouble();
    auto ready = [] {
        FirebaseManager* firebase = FirebaseManager::Instance();
        return firebase && firebase->IsInitialized();
    };
    // Looks every half second and gives up after about ten. A timeout is not an error here: Parse
    // still runs, on whatever the manager returns or on empty text when there is no manager.
    while (!ready() && engine::Time::realtimeAsDouble() - start < MAX_WAIT_SECONDS)
        co_await engine::RealSeconds(WAIT_SECONDS_INTERVAL);
    FirebaseManager* firebase = FirebaseManager::Instance();
    Parse(firebase ? firebase->GetValue(Utilities::_RemoteConfigJson) : std::string());
}

bool CrossPromoInfoLoader::Parse(std::string_view text) {
    auto document = RetrievedCrossPromoInfo::Parse(text);
    if (!document) {
        engine::Log::Warning("[QLM - CrossPromo] Retrieved Info is NULL");
        return false;
    }
    const auto& games = document->GameInfoList;
    m_totalGamesAmount = int(games.size());
    std::vector<int> bar;
    // A position of 1 or more puts a game in the bar, and 0 lists it after the bar games. A
    // negative position matches neither test, so that game gets no record.
    for (int i = 0; i < m_totalGamesAmount; ++i)
        if (games[size_t(i)].CrossPromoBannerPosition >= 1) bar.push_back(i);
    m_barGamesAmount = int(bar.size());
    // The stable sort keeps document order among equal positions. Positions 2, 0, 1, 2 for games 0
    // to 3 give the bar 2, 0, 3 and the full order 2, 0, 3, 1.
    std::stable_sort(bar.begin(), bar.end(), [&](int a, int b) {
        return games[size_t(a)].CrossPromoBannerPosition <
               games[size_t(b)].CrossPromoBannerPosition;
    });
    std::vector<int> order = bar;
    for (int i = 0; i < m_totalGamesAmount; ++i)
        if (games[size_t(i)].CrossPromoBannerPosition == 0) order.push_back(i);

    std::vector<RetrievedGameInfo> ordered;
    m_gameInfoList.clear();
    // Stays unset, not an empty list, when no game has a featured picture, so readers must test it
    // before use.
    m_featuredGamesIndexes.reset();
    for (int source : order) {
        const RetrievedGameInfo& game = games[size_t(source)];
        // The index counts in the new order, not the document's. The record and the reordered game
        // are both appended once per pass, which keeps the two lists aligned.
        int index = int(ordered.size());
        if (!game.Featured.empty()) {
            if (!m_featuredGamesIndexes) m_featuredGamesIndexes.emplace();
            m_featuredGamesIndexes->push_back(index);
        }
        CrossPromoGameInfo record;
        record.m_bundle = game.Android_Bundle;
        record.m_iconSpritesURLs = game.Icon;
        record.m_links = GetLinks(game, document->GameName);
        // A game without a colour keeps the record's white; a broken one gives clear.
        if (!game.Color.empty()) record.m_color = CrossPromoGameInfo::ParseColor(game.Color);
        record.m_indexInRetrievedList = index;
        record.m_hasIcon = true;
        record.m_hasFeatured = !game.Featured.empty();
        m_gameInfoList.push_back(std::move(record));
        ordered.push_back(game);
    }
    // Must wait until the loop is done, because games and game refer to the list that is replaced
    // here.
    document->GameInfoList = std::move(ordered);
    m_retrievedCrossPromoInfo = std::move(*document);
    // The flag goes up before the event, so a handler that asks IsRawDataRetrieved already gets
    // true.
    m_isRawDataRetrieved = true;
    OnRawDataRetrieved.Invoke();
    return true;
}

std::array<std::string, 2> CrossPromoInfoLoader::GetLinks(const RetrievedGameInfo& game,
                                                          const std::string& gameName) {
    // Without a valid address both links are the plain store link built from the bundle, with no
    // pcn parameter to tell bar from store.
    if (!Utilities::CheckValidURL(game.Android_URL)) {
        std::string plain = Utilities::_AndroidLinkRoot + game.Android_Bundle;
        return {plain, plain};
    }
    return {Utilities::AddParamsToURL(game.Android_URL, {{"pcn", "CP_BNR." + gameName}}),
            Utilities::AddParamsToURL(game.Android_URL, {{"pcn", "CP_STR." + gameName}})};
}

// An exact match returns at once; otherwise the fallback starts as the first pair and is replaced
// by English when that turns up. Pairs in French, English and German give the English text for
// Spanish. A code that can't be parsed is skipped, yet its text can still be the fallback if it
// comes first. No pairs give an empty string.
std::string CrossPromoInfoLoader::PickByLanguage(const LanguagePairs& pairs,
                                                 LanguageCode language) {
    std::string fallback = pairs.empty() ? std::string() : pairs.front().second;
    for (const auto& [code, text] : pairs) {
        auto parsed = ParseLanguageCode(code);
        if (!parsed) continue;
        if (*parsed == language) return text;
        if (*parsed == LanguageCode::EN) fallback = text;
    }
    return fallback;
}

std::string CrossPromoInfoLoader::GetGameName(int gameIndex, LanguageCode systemLanguage) const {
    const auto& games = m_retrievedCrossPromoInfo.GameInfoList;
    if (gameIndex < 0 || gameIndex >= int(games.size())) return {};
    return PickByLanguage(games[size_t(gameIndex)].Titles, systemLanguage);
}

std::string CrossPromoInfoLoader::GetFeaturedURL(int gameIndex, LanguageCode systemLanguage) const {
    const auto& games = m_retrievedCrossPromoInfo.GameInfoList;
    if (gameIndex < 0 || gameIndex >= int(games.size())) return {};
    return PickByLanguage(games[size_t(gameIndex)].Featured, systemLanguage);
}

// The pointer leads into the vector that Parse clears and refills, so keep the index and not the
// pointer.
CrossPromoGameInfo* CrossPromoInfoLoader::Game(int index) {
    if (index < 0 || index >= int(m_gameInfoList.size())) return nullptr;
    return &m_gameInfoList[size_t(index)];
}

// The store leaves the child's play: a grown-up opens it.
void CrossPromoInfoLoader::GoToStoreScene(int featuredIndex,
                                          std::optional<std::string> clickedBannerGame) {
    // The answer may come after the loader is gone, hence the Ref and its test in the callback.
    engine::Ref<CrossPromoInfoLoader> self = this;
    AgeVerification::Ask([self, featuredIndex, clickedBannerGame] {
        if (self) self->EnterStoreScene(featuredIndex, clickedBannerGame);
    });
}

void CrossPromoInfoLoader::EnterStoreScene(int featuredIndex,
                                           const std::optional<std::string>& clickedBannerGame) {
    if (m_baseOrientation != ScreenOrientation::Portrait) m_orientationChanged = true;
    m_clickedBannerGame = clickedBannerGame.value_or("");
    m_featuredIndex = featuredIndex;
    // What counts is whether a name was given, not its text: an empty name is still the banner
    // route.
    m_storeThrough = clickedBannerGame ? StoreThrough::BannerGame : StoreThrough::StoreButton;
    engine::SceneManager::LoadScene(Utilities::_DefaultCrossPromoStoreSceneName);
}

}  // namespace Quillomar::CrossPromo
