#pragma once
// The catalogue of the publisher's games: read once per run from remote configuration, ordered
// for the bar and the store, and turned into display records. Kept across scene loads; a second
// loader destroys itself. The bar, the store and the store button find or create it and wait for
// OnRawDataRetrieved.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "CrossPromoGameInfo.h"
#include "RetrievedCrossPromoInfo.h"
#include "Utilities.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar::CrossPromo {

// How the screen stood. A desktop window cannot turn, so a landscape window stays as it is
// and the store lays itself out for it.
enum class ScreenOrientation { Portrait = 1, LandscapeLeft = 3, LandscapeRight = 4 };

class CrossPromoInfoLoader
    : public Singleton<CrossPromoInfoLoader, SingletonPolicy::FirstWinsDestroyDuplicates> {
public:
    static constexpr float WAIT_SECONDS_INTERVAL = 0.5f;
    static constexpr float MAX_WAIT_SECONDS = 10;

    static inline engine::Event<> OnRawDataRetrieved;
    static inline engine::Event<> OnLanguageChanged;

    RetrievedCrossPromoInfo m_retrievedCrossPromoInfo;
    std::vector<CrossPromoGameInfo> m_gameInfoList;
    bool m_isRawDataRetrieved = false;
    int m_totalGamesAmount = 0;
    int m_barGamesAmount = 0;
    std::optional<std::vector<int>> m_featuredGamesIndexes;
    int m_featuredIndex = -1;
    StoreThrough m_storeThrough = StoreThrough::StoreButton;
    std::string m_clickedBannerGame;
    LanguageCode m_language = LanguageCode::EN;
    bool m_languageJustChanged = false;
    ScreenOrientation m_baseOrientation = ScreenOrientation::LandscapeLeft;
    bool m_orientationChanged = false;

    bool IsRawDataRetrieved() const { return m_isRawDataRetrieved; }
    int TotalGamesAmount() const { return m_totalGamesAmount; }
    int BarGamesAmount() const { return m_barGamesAmount; }
    const std::optional<std::vector<int>>& FeaturedGamesIndexes() const {
        return m_featuredGamesIndexes;
    }
    StoreThrough storeThrough() const { return m_storeThrough; }
    const std::string& ClickedBannerGame() const { return m_clickedBannerGame; }
    LanguageCode Language() const { return m_language; }
    ScreenOrientation BaseOrientation() const { return m_baseOrientation; }
    bool OrientationChanged() const { return m_orientationChanged; }

    void SetLanguage(LanguageCode languageCode);
    void SetLanguage(std::string_view languageCodeString);
    // Empty for an index outside the list.
    std::string GetGameName(int gameIndex, LanguageCode systemLanguage) const;
    std::string GetFeaturedURL(int gameIndex, LanguageCode systemLanguage) const;
    const std::string& GetStoreURL() const { return m_retrievedCrossPromoInfo.Android_StoreURL; }
    // The record at `index`; null outside the list.
    CrossPromoGameInfo* Game(int index);
    // No game name: reached through the store button. The store opens after the age check.
    void GoToStoreScene(int featuredIndex, std::optional<std::string> clickedBannerGame);

    // Orders the document and builds the records; false when there is no document.
    bool Parse(std::string_view text);
    // The two store links of a game (bar, store).
    static std::array<std::string, 2> GetLinks(const RetrievedGameInfo& game,
                                               const std::string& gameName);
    // The text for `language` among pairs: that language, else English, else the first pair.
    static std::string PickByLanguage(const LanguagePairs& pairs, LanguageCode language);

    // The find-or-create protocol: the loader from its packaged template when there is none,
    // then `ready` on `component` at once when the catalogue is built, else on OnRawDataRetrieved
    // (which `ready` leaves itself).
    template <typename C>
    static engine::Routine WhenReady(C* component, void (C::*ready)()) {
        if (!Instance()) {
            engine::Instantiate(Utilities::_crossPromoInfoLoaderName);
            co_await engine::EndOfFrame();
        }
        if (Instance() && Instance()->IsRawDataRetrieved())
            (component->*ready)();
        else
            OnRawDataRetrieved.Add(component, ready);
    }

protected:
    void Awake() override;

private:
    engine::Routine Load();
    void EnterStoreScene(int featuredIndex, const std::optional<std::string>& clickedBannerGame);
};

}  // namespace Quillomar::CrossPromo
