/*
 * Collects what the store and promotion buttons share: language choice, packaged pictures, address
 * handling and picture requests. Captions go through the language functions, which fall back to
 * English. Store links pass through AddParamsToURL, which splits the query with GetURLParams,
 * merges and writes it back through EscapeURL. RequestImage is the common way to a picture, and
 * CR_IconAnimation calls it repeatedly to cycle icons.
 */
#include "Utilities.h"

#include <algorithm>
#include <array>
#include <set>

#include "CrossPromoInfoLoader.h"
#include "engine/core/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "framework/localization/Localization.h"
#include "platform/Device.h"
#include "platform/ImageCache.h"
#include "platform/UrlScheme.h"

namespace Quillomar::CrossPromo {

namespace {

// The position is the enum value: ParseLanguageCode casts the index it finds, so this order must
// match LanguageCode's.
constexpr std::array<std::string_view, 8> kCodeNames{"EN", "ES", "FR", "IT",
                                                     "PT", "DE", "RU", "ID"};

// The developer pages of the publisher's accounts; the first is also the default.
constexpr const char* kDefaultDeveloperPage =
    "https://play.google.com/store/apps/dev?id=7301845529630154120";
constexpr const char* kLumeraPage = "https://play.google.com/store/apps/dev?id=5584021937751208344";
constexpr const char* kZantorraPage =
    "https://play.google.com/store/apps/dev?id=8916624470251736031";

std::shared_ptr<engine::Sprite> Packaged(const char* name) {
    return engine::Sprite::Load(std::string("sprites/crosspromo/") + name);
}

}  // namespace

// The match is exact and respects case: "ES" is found at index 1, while "es" gives none.
std::optional<LanguageCode> ParseLanguageCode(std::string_view text) {
    auto it = std::find(kCodeNames.begin(), kCodeNames.end(), text);
    if (it == kCodeNames.end()) return std::nullopt;
    return LanguageCode(it - kCodeNames.begin());
}

const std::map<LanguageCode, std::string>& Utilities::MoreGamesLocalization() {
    static const std::map<LanguageCode, std::string> captions{
        {LanguageCode::EN, "More Games"},   {LanguageCode::ES, "Más Juegos"},
        {LanguageCode::FR, "Plus de Jeux"}, {LanguageCode::IT, "Più Giochi"},
        {LanguageCode::PT, "Mais Jogos"},   {LanguageCode::DE, "Mehr Spiele"},
        {LanguageCode::RU, "Больше Игр"},   {LanguageCode::ID, "Permainan Lainnya"},
    };
    return captions;
}

const std::map<SystemLanguage, LanguageCode>& Utilities::systemLanguageMap() {
    static const std::map<SystemLanguage, LanguageCode> codes{
        {SystemLanguage::English, LanguageCode::EN},
        {SystemLanguage::Spanish, LanguageCode::ES},
        {SystemLanguage::French, LanguageCode::FR},
        {SystemLanguage::Italian, LanguageCode::IT},
        {SystemLanguage::Portuguese, LanguageCode::PT},
        {SystemLanguage::German, LanguageCode::DE},
        {SystemLanguage::Russian, LanguageCode::RU},
        {SystemLanguage::Indonesian, LanguageCode::ID},
    };
    return codes;
}

// The English entry must stay in the table, as at() throws when the key is missing.
const std::string& Utilities::MoreGamesCaption(LanguageCode language) {
    const auto& captions = MoreGamesLocalization();
    auto it = captions.find(language);
    return it != captions.end() ? it->second : captions.at(LanguageCode::EN);
}

// Looks for a language word anywhere in the device's language name, so a name with a region or
// other addition still matches. English is absent from the list because it is the answer for
// whatever does not match.
LanguageCode Utilities::GetSystemLanguage() {
    static const std::pair<const char*, LanguageCode> kNames[] = {
        {"Spanish", LanguageCode::ES},    {"French", LanguageCode::FR},
        {"Italian", LanguageCode::IT},    {"Portuguese", LanguageCode::PT},
        {"German", LanguageCode::DE},     {"Russian", LanguageCode::RU},
        {"Indonesian", LanguageCode::ID},
    };
    const std::string& name = platform::Device::Get().facts().language;
    for (const auto& [word, code] : kNames)
        if (name.find(word) != std::string::npos) return code;
    return LanguageCode::EN;
}

// The game's own language setting wins when it has a code here. Otherwise the loader's language
// applies, or the device's when there is no loader yet.
LanguageCode Utilities::CaptionLanguage() {
    auto* loader = CrossPromoInfoLoader::Instance();
    LanguageCode language = loader ? loader->Language() : GetSystemLanguage();
    if (auto* localization = Localization::Instance()) {
        auto it = systemLanguageMap().find(localization->language());
        if (it != systemLanguageMap().end()) language = it->second;
    }
    return language;
}

LanguageCode Utilities::GetLanguageCodeFromString(std::string_view text) {
    return ParseLanguageCode(text).value_or(GetSystemLanguage());
}

std::shared_ptr<engine::Sprite> Utilities::GetDefaultIcon() {
    return Packaged(_DefaultIconName);
}

std::shared_ptr<engine::Sprite> Utilities::GetDefaultFeatured() {
    return Packaged(_DefaultFeaturedName);
}

void Utilities::WarnIconFailed(const std::string& url) {
    engine::Log::Warning("[QLM-CrossPromo] Game icon not retrieved: {0} - FAIL",
                         engine::Log::Cut(url));
}

void Utilities::WarnFeaturedFailed(const std::string& url) {
    engine::Log::Warning("[QLM-CrossPromo] Game featured not retrieved: {0} - FAIL",
                         engine::Log::Cut(url));
}

bool Utilities::CheckValidURL(std::string_view url) {
    auto scheme = platform::UrlScheme(url);
    if (!scheme || (*scheme != "http" && *scheme != "https")) return false;
    std::string_view rest = url.substr(scheme->size() + 3);
    return !rest.empty() && rest.find_first_of(" \t\r\n") == std::string_view::npos &&
           rest.front() != '/';
}

std::string Utilities::GetNonParamsURL(std::string_view url) {
    // Without a question mark find gives npos, and substr then returns the whole address.
    return std::string(url.substr(0, url.find('?')));
}

// Splits the query into pairs in the order they appear, keeping the first of a repeated key:
// "p?a=1&b=2&a=3" gives a=1 and b=2. Values are returned as written, without decoding.
UrlParams Utilities::GetURLParams(std::string_view url) {
    UrlParams params;
    size_t start = url.find('?');
    if (start == std::string_view::npos) return params;
    std::string_view query = url.substr(start + 1);
    // A second question mark ends the query; what follows it is dropped.
    query = query.substr(0, query.find('?'));
    std::set<std::string, std::less<>> seen;
    while (true) {
        std::string_view piece = query.substr(0, query.find('&'));
        size_t equals = piece.find('=');
        // A piece without an equals sign becomes a key with an empty value, since substr up to
        // npos takes it whole.
        std::string key(piece.substr(0, equals));
        std::string value(equals == std::string_view::npos ? std::string_view()
                                                           : piece.substr(equals + 1));
        value = value.substr(0, value.find('='));  // "a=b=c": the second part only
        if (!piece.empty() && seen.insert(key).second) params.emplace_back(key, value);
        // A piece as long as the remaining query is the last one, which also ends the loop at once
        // for an empty query.
        if (piece.size() == query.size()) break;
        query.remove_prefix(piece.size() + 1);
    }
    return params;
}

std::string Utilities::AddParamsToURL(std::string_view url, const UrlParams& parameters) {
    UrlParams params = GetURLParams(url);
    // Not a structured binding: older clang (the Android NDK's too) cannot capture one.
    for (const auto& parameter : parameters) {
        auto it = std::find_if(params.begin(), params.end(),
                               [&](const auto& pair) { return pair.first == parameter.first; });
        if (it != params.end())
            it->second = parameter.second;
        else
            params.push_back(parameter);
    }
    std::string out = GetNonParamsURL(url);
    for (size_t i = 0; i < params.size(); ++i)
        out +=
            (i == 0 ? "?" : "&") + EscapeURL(params[i].first) + "=" + EscapeURL(params[i].second);
    return out;
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes: "é" gives "%C3%A9".
// Taking the bytes as unsigned matters, because a negative char would be invalid for isalnum and
// would give a wrong index into the digits.
std::string Utilities::EscapeURL(std::string_view text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The high four bits come first, then the low four: '&' is 0x26 and becomes "%26".
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::string Utilities::GetStoreURL(QuillomarAccounts account) {
    switch (account) {
        case QuillomarAccounts::LUMERA_GAMES:
            return kLumeraPage;
        case QuillomarAccounts::ZANTORRA_GAMES:
            return kZantorraPage;
        default:
            return kDefaultDeveloperPage;
    }
}

// Puts the picture at the address into the target and reports through one of two callbacks. A
// failure sets the placeholder before onError, a success sets the picture before onLoaded. If the
// target is gone when the answer comes, neither callback runs, so callers cannot rely on one for
// clean-up.
void Utilities::RequestImage(engine::Image* target, const std::string& url,
                             std::shared_ptr<engine::Sprite> placeholder,
                             std::function<void()> onError, std::function<void()> onLoaded,
                             float fadeSeconds) {
    engine::Ref<engine::Image> image = target;
    auto answer = [image, placeholder = std::move(placeholder), onError = std::move(onError),
                   onLoaded = std::move(onLoaded),
                   fadeSeconds](const platform::ImageCache::Result& result) {
        if (!image) return;
        if (!result.sprite) {
            image->SetSprite(placeholder);
            if (onError) onError();
            return;
        }
        image->SetSprite(result.sprite);
        if (fadeSeconds > 0) {
            // The present alpha is saved before it is set to 0, so the picture fades up to what
            // the scene had given it and not necessarily to 1.
            engine::Color c = image->color();
            image->SetColor({c.r, c.g, c.b, 0});
            engine::Tweens::Fade(image.get(), c.a, fadeSeconds);
        }
        if (onLoaded) onLoaded();
    };
    // An empty address fails right here, so onError runs before RequestImage returns.
    if (url.empty()) {
        answer({nullptr, "no address"});
        return;
    }
    platform::ImageCache::Get().Load(url, std::move(answer));
}

// Shows the addresses in turn, one request per half second, until the target is gone; an empty
// list ends it at once. Both parameters are taken by value because the routine outlives the call,
// and a reference to the caller's list could dangle after the first wait.
engine::Routine Utilities::CR_IconAnimation(engine::Ref<engine::Image> target,
                                            std::vector<std::string> urls) {
    // Shared with the answers, which may come after the routine has stopped.
    auto warned = std::make_shared<std::set<std::string>>();
    for (size_t k = 0; target && !urls.empty(); k = (k + 1) % urls.size()) {
        co_await engine::RealSeconds(0.5);
        // The target can disappear during the wait, so the loop's own test is not enough.
        if (!target) co_return;
        std::string url = urls[k];
        auto onError = [url, warned] {
            // insert reports whether the address is new, so a broken icon is logged once per
            // routine and not on each round.
            if (warned->insert(url).second) WarnIconFailed(url);
        };
        RequestImage(target.get(), url, GetDefaultIcon(), onError);
    }
}

}  // namespace Quillomar::CrossPromo
