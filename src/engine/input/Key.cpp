/*
 * Finds a key by its written name, with a linear search through a table in which a name's index is
 * the enumerator's value.
 */
#include "Key.h"

#include <cctype>
#include <iterator>

namespace engine {

namespace {
// The order has to follow enum Key. The assertion below catches a missing or extra name, but not
// two that are swapped.
constexpr std::string_view kNames[] = {
    "Escape",    "Space",  "Return", "Backspace", "Tab",    "LeftArrow", "RightArrow", "UpArrow",
    "DownArrow", "A",      "B",      "C",         "D",      "E",         "F",          "G",
    "H",         "I",      "J",      "K",         "L",      "M",         "N",          "O",
    "P",         "Q",      "R",      "S",         "T",      "U",         "V",          "W",
    "X",         "Y",      "Z",      "Alpha0",    "Alpha1", "Alpha2",    "Alpha3",     "Alpha4",
    "Alpha5",    "Alpha6", "Alpha7", "Alpha8",    "Alpha9", "F12",
};
static_assert(std::size(kNames) == size_t(Key::kCount), "one name per key");

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes, hence the casts.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (SameIgnoringCase(kNames[i], name)) return Key(i);
    return std::nullopt;
}

}  // namespace engine
