/*
 * Converts between language values and their names through one table, in which a name's position
 * is its number.
 */
#include "SystemLanguage.h"

#include <array>
#include <charconv>

namespace Quillomar {

namespace {
// In enumeration order: the index is the value.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
};
// A name left out of the table would shift "Unknown" off its index and stop the build. Two swapped
// names would still pass, so the order has to be kept by hand.
static_assert(kNames[int(SystemLanguage::Unknown)] == "Unknown");
}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    // A negative number becomes a huge unsigned one, so a single comparison rejects both ends of
    // the range.
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<SystemLanguage> ParseLanguage(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return SystemLanguage(i);
    // The number must fill the whole text: "34" gives Spanish, "34x" stops short of the end and is
    // refused, and "44" is past the last value.
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return {};
    if (value < 0 || value >= int(kNames.size())) return {};
    return SystemLanguage(value);
}

}  // namespace Quillomar
