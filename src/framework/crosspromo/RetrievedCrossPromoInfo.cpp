/*
 * Reads the catalogue text into plain records, tolerating gaps and values of the wrong kind. Parse
 * accepts only an object at the root, fills its own fields through the Read overloads, and hands
 * the objects in the game list to ReadGame, which uses the same overloads. These look keys up
 * through Field and leave the target at its default when nothing fits, so a partly filled document
 * still gives a result.
 */
#include "RetrievedCrossPromoInfo.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/util/Json.h"

namespace Quillomar::CrossPromo {

namespace {

using nlohmann::json;

// Sizes are compared first because std::equal reads as many characters from b as a has. The casts
// matter because tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

// The value under `key`: the exact key first, else one that differs only in case.
const json* Field(const json& object, std::string_view key) {
    if (auto it = object.find(key); it != object.end()) return &*it;
    // Keys are visited in sorted order, so for "Icon" a document holding both "ICON" and "icon"
    // yields "ICON".
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameIgnoringCase(it.key(), key)) return &*it;
    return nullptr;
}

void Read(const json& object, std::string_view key, std::string& field) {
    if (const json* v = Field(object, key); v && v->is_string()) field = v->get<std::string>();
}

// A number written with a fraction, even 3.0, is not an integer here and is ignored. 3000000000 is
// held at 2147483647.
void Read(const json& object, std::string_view key, int& field) {
    if (const json* v = Field(object, key); v && v->is_number_integer())
        field = int(std::clamp<int64_t>(v->get<int64_t>(), INT32_MIN, INT32_MAX));
}

void Read(const json& object, std::string_view key, std::vector<std::string>& field) {
    const json* v = Field(object, key);
    if (!v || !v->is_array()) return;
    // Items that are not strings are dropped, so later ones move up and positions may differ from
    // the document's.
    for (const json& item : *v)
        if (item.is_string()) field.push_back(item.get<std::string>());
}

// Pairs of two strings; a shorter or other item is skipped.
void Read(const json& object, std::string_view key, LanguagePairs& field) {
    const json* v = Field(object, key);
    if (!v || !v->is_array()) return;
    for (const json& item : *v)
        if (item.is_array() && item.size() >= 2 && item[0].is_string() && item[1].is_string())
            field.emplace_back(item[0].get<std::string>(), item[1].get<std::string>());
}

RetrievedGameInfo ReadGame(const json& object) {
    RetrievedGameInfo game;
    Read(object, "Icon", game.Icon);
    Read(object, "Featured", game.Featured);
    Read(object, "Android_Bundle", game.Android_Bundle);
    Read(object, "iOS_ID", game.iOS_ID);
    Read(object, "Android_URL", game.Android_URL);
    Read(object, "iOS_URL", game.iOS_URL);
    Read(object, "Color", game.Color);
    Read(object, "Titles", game.Titles);
    Read(object, "CrossPromoBannerPosition", game.CrossPromoBannerPosition);
    return game;
}

}  // namespace

std::optional<RetrievedCrossPromoInfo> RetrievedCrossPromoInfo::Parse(std::string_view text) {
    std::string error;
    auto document = text.empty() ? std::nullopt : engine::ParseJson(text, error);
    if (!document || !document->is_object()) return std::nullopt;
    RetrievedCrossPromoInfo info;
    Read(*document, "GameName", info.GameName);
    Read(*document, "Android_StoreURL", info.Android_StoreURL);
    Read(*document, "iOS_StoreURL", info.iOS_StoreURL);
    // Entries that are not objects are skipped; an object with no usable field still adds a record
    // of defaults.
    if (const json* games = Field(*document, "GameInfoList"); games && games->is_array())
        for (const json& game : *games)
            if (game.is_object()) info.GameInfoList.push_back(ReadGame(game));
    return info;
}

}  // namespace Quillomar::CrossPromo
