#pragma once
// What every cross-promotion piece shares: the constants, the catalogue languages, the default
// pictures, the URL helpers, the image request and the icon cycle.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "framework/localization/SystemLanguage.h"
#include "framework/scenes/SceneNames.h"

namespace Quillomar::CrossPromo {

// The catalogue's languages.
enum class LanguageCode { EN = 0, ES = 1, FR = 2, IT = 3, PT = 4, DE = 5, RU = 6, ID = 7 };
// How the store scene was reached.
enum class StoreThrough { StoreButton = 0, BannerGame = 1 };
// The publisher's developer accounts in the app store.
enum class QuillomarAccounts { ORBENO = 0, LUMERA_GAMES = 1, ZANTORRA_GAMES = 2 };

// "EN" for LanguageCode::EN; none for a text that is no code's exact name.
std::optional<LanguageCode> ParseLanguageCode(std::string_view text);

// A query's pairs in the order of the URL.
using UrlParams = std::vector<std::pair<std::string, std::string>>;

class Utilities {
public:
    static constexpr const char* _RemoteConfigJson = "CrossPromoOffer";
    static constexpr const char* _DefaultCrossPromoStoreSceneName = SceneNames::CrossPromoStore;
    static constexpr const char* _crossPromoInfoLoaderName = "QLM_CrossPromoInfoLoader";
    static constexpr const char* _crossPromoBarGameBoxName = "QLM_CrossPromoBarGameBox";
    static constexpr const char* _crossPromoStoreGameBoxName = "QLM_CrossPromoStoreGameBox";
    static constexpr const char* _crossPromoStoreFeaturedName = "QLM_CrossPromoStoreFeatured";
    static constexpr const char* _DefaultIconName = "QLM_DefaultIcon";
    static constexpr const char* _DefaultFeaturedName = "QLM_DefaultFeatured";
    static constexpr float _featuredImageAspectRatio = 0.48828125f;
    static constexpr const char* _PP_backSceneKey = "HNWUUU-j554421dknahlsudysuy%7twdgwkbdkwgkgw";
    static constexpr const char* _AndroidLinkRoot =
        "https://play.google.com/store/apps/details?id=";

    static const std::map<LanguageCode, std::string>& MoreGamesLocalization();
    static const std::map<SystemLanguage, LanguageCode>& systemLanguageMap();
    // The caption of the more-games button in `language` (English when the table has none).
    static const std::string& MoreGamesCaption(LanguageCode language);

    // The language of the more-games caption: the app's language when the catalogue has it, else
    // the loader's (or the system's when there is no loader).
    static LanguageCode CaptionLanguage();

    static LanguageCode GetSystemLanguage();
    static LanguageCode GetLanguageCodeFromString(std::string_view text);

    static std::shared_ptr<engine::Sprite> GetDefaultIcon();
    static std::shared_ptr<engine::Sprite> GetDefaultFeatured();

    static bool CheckValidURL(std::string_view url);
    static std::string GetNonParamsURL(std::string_view url);
    // A key given twice keeps its first place and value; a piece without "=" has an empty value.
    static UrlParams GetURLParams(std::string_view url);
    static std::string AddParamsToURL(std::string_view url, const UrlParams& parameters);
    // Form-style escaping: UTF-8 bytes, a space as "+", others but letters, digits and "-_.~" as
    // percent escapes.
    static std::string EscapeURL(std::string_view text);

    // The app store's developer page of an account (the default page for any other value).
    static std::string GetStoreURL(QuillomarAccounts account);

    // Puts the picture at `url` into `target` once it arrives, or `placeholder` when it cannot
    // be had (then `onError` runs); `onLoaded` runs after a picture is shown. Nothing happens to a
    // target destroyed meanwhile. A fade above 0 brings the picture in from transparent.
    static void RequestImage(engine::Image* target, const std::string& url,
                             std::shared_ptr<engine::Sprite> placeholder,
                             std::function<void()> onError, std::function<void()> onLoaded = {},
                             float fadeSeconds = 0);

    // The warnings of an icon or a banner that cannot be had.
    static void WarnIconFailed(const std::string& url);
    static void WarnFeaturedFailed(const std::string& url);

    // The icon cycle of a tile: every 0.5 s of real time the next of `urls` in order, wrapping,
    // starting with the first. A failing icon warns once per cycle.
    static engine::Routine CR_IconAnimation(engine::Ref<engine::Image> target,
                                            std::vector<std::string> urls);

    // Fisher-Yates from the end.
    template <typename T>
    static void Shuffle(std::vector<T>& values) {
        for (int k = int(values.size()) - 1; k >= 1; --k)
            std::swap(values[engine::Random::Range(0, k + 1)], values[k]);
    }
    // Direct children of parent, in child order, that carry a T.
    template <typename T>
    static std::vector<T*> GetImmediateChildrenWithComponent(engine::Transform* parent) {
        std::vector<T*> out;
        for (engine::Transform* child : parent->children())
            if (T* c = child->gameObject()->GetComponent<T>()) out.push_back(c);
        return out;
    }
};

}  // namespace Quillomar::CrossPromo
