#pragma once
// The languages of the text tables and of the device. The numbers are stored in the
// preferences and the names head the tables' columns and the voice folders, so neither changes.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillomar {

enum class SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    Unknown = 43,
};

// "Spanish" for SystemLanguage::Spanish; empty for a number outside the enumeration.
std::string_view LanguageName(SystemLanguage language);
// A name spelled exactly as above, or a decimal number of the enumeration ("34").
std::optional<SystemLanguage> ParseLanguage(std::string_view text);

}  // namespace Quillomar
