/*
 * Translates between language codes and table names by searching one list in both directions.
 * NameOf reduces its input to a lower-case primary code first, while CodeOf compares names
 * exactly. Chinese is split by region outside the list, so both methods handle it before
 * searching.
 */
#include "Languages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;  // code, name

// Codes first found win for CodeOf; older and regional aliases follow their main code.
constexpr std::array kLanguages = {
    Entry{"af", "Afrikaans"},     Entry{"ar", "Arabic"},        Entry{"eu", "Basque"},
    Entry{"be", "Belarusian"},    Entry{"bg", "Bulgarian"},     Entry{"ca", "Catalan"},
    Entry{"zh", "Chinese"},       Entry{"cs", "Czech"},         Entry{"da", "Danish"},
    Entry{"nl", "Dutch"},         Entry{"en", "English"},       Entry{"et", "Estonian"},
    Entry{"fo", "Faroese"},       Entry{"fi", "Finnish"},       Entry{"fr", "French"},
    Entry{"de", "German"},        Entry{"el", "Greek"},         Entry{"he", "Hebrew"},
    Entry{"iw", "Hebrew"},        Entry{"hu", "Hungarian"},     Entry{"is", "Icelandic"},
    Entry{"id", "Indonesian"},    Entry{"in", "Indonesian"},    Entry{"it", "Italian"},
    Entry{"ja", "Japanese"},      Entry{"ko", "Korean"},        Entry{"lv", "Latvian"},
    Entry{"lt", "Lithuanian"},    Entry{"no", "Norwegian"},     Entry{"nb", "Norwegian"},
    Entry{"nn", "Norwegian"},     Entry{"pl", "Polish"},        Entry{"pt", "Portuguese"},
    Entry{"ro", "Romanian"},      Entry{"ru", "Russian"},       Entry{"sh", "SerboCroatian"},
    Entry{"sr", "SerboCroatian"}, Entry{"hr", "SerboCroatian"}, Entry{"bs", "SerboCroatian"},
    Entry{"sk", "Slovak"},        Entry{"sl", "Slovenian"},     Entry{"es", "Spanish"},
    Entry{"sv", "Swedish"},       Entry{"th", "Thai"},          Entry{"tr", "Turkish"},
    Entry{"uk", "Ukrainian"},     Entry{"vi", "Vietnamese"},    Entry{"hi", "Hindi"},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string Languages::NameOf(std::string_view code, std::string_view country) {
    // Keeps what stands before the first separator: "pt-BR" and "pt_BR" both become "pt". Without
    // a separator the find gives npos and the whole code is kept.
    std::string lower = Lower(code.substr(0, code.find_first_of("-_")));
    if (lower == "zh") {
        // The region comes from `country` in either case, so "HK" gives "ChineseTraditional". Any
        // other country, or none, falls through to the list's plain "Chinese".
        std::string region = Lower(country);
        if (region == "cn" || region == "sg") return "ChineseSimplified";
        if (region == "tw" || region == "hk" || region == "mo") return "ChineseTraditional";
    }
    auto it = std::find_if(kLanguages.begin(), kLanguages.end(),
                           [&](const Entry& e) { return e.first == lower; });
    return std::string(it == kLanguages.end() ? "Unknown" : it->second);
}

std::string Languages::CodeOf(std::string_view name) {
    // Neither name is in the list, so the search below would miss them. The region is lost on the
    // way back.
    if (name == "ChineseSimplified" || name == "ChineseTraditional") return "zh";
    // The first match wins, so the order of the list matters: "Hebrew" gives "he" rather than
    // "iw", and "nb" becomes "Norwegian" but comes back as "no".
    auto it = std::find_if(kLanguages.begin(), kLanguages.end(),
                           [&](const Entry& e) { return e.second == name; });
    return std::string(it == kLanguages.end() ? "" : it->first);
}

}  // namespace platform
