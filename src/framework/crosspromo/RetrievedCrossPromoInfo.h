#pragma once
// The catalogue document of remote configuration, as read: the root and one record per game.
// Keys match the field names exactly, else ignoring case; a value of the wrong kind is ignored
// like a missing one.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillomar::CrossPromo {

// A language code and a text (a title, or a banner address).
using LanguagePairs = std::vector<std::pair<std::string, std::string>>;

struct RetrievedGameInfo {
    std::vector<std::string> Icon;
    LanguagePairs Featured;
    std::string Android_Bundle;
    std::string iOS_ID;
    std::string Android_URL;
    std::string iOS_URL;
    std::string Color;
    LanguagePairs Titles;
    int CrossPromoBannerPosition = 0;
};

struct RetrievedCrossPromoInfo {
    std::string GameName;
    std::string Android_StoreURL;
    std::string iOS_StoreURL;
    std::vector<RetrievedGameInfo> GameInfoList;

    // None when the text is empty, null, or not a JSON object.
    static std::optional<RetrievedCrossPromoInfo> Parse(std::string_view text);
};

}  // namespace Quillomar::CrossPromo
