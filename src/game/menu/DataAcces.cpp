/*
 * Keeps the game's lasting state in the engine's preferences, one key for each value. Switches are
 * stored as 1 or 0, and the treated patients as a single JSON object from id to boolean, which is
 * read and written back whole. Nothing is cached here, so each getter reads the preferences again
 * and the scenes share this state through them.
 */
#include "DataAcces.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/io/Prefs.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"

namespace game {

using engine::Prefs;
using nlohmann::json;

namespace {

void WriteInt(const char* key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}
void WriteBool(const char* key, bool value) {
    WriteInt(key, value ? 1 : 0);
}
bool ReadBool(const char* key, bool def) {
    // Only a stored 1 reads as true; any other stored number is false, whatever the default.
    return Prefs::GetInt(key, def ? 1 : 0) == 1;
}

// The treated-patients map; a missing, empty or unreadable value is an empty map.
json ReadCharacters() {
    std::string text = Prefs::GetString(DataAcces::CHARACTERS_LIST, "{}");
    if (text.empty()) return json::object();
    std::string error;
    // A failed parse becomes null, which is not an object, so it ends in the same warning as valid
    // JSON of the wrong kind, such as a list.
    json map = engine::ParseJson(text, error).value_or(nullptr);
    if (map.is_object()) return map;
    engine::Log::Warning("Stored patient map is unreadable; starting from an empty one");
    return json::object();
}

void SaveCharacters(const json& map) {
    Prefs::SetString(DataAcces::CHARACTERS_LIST, map.dump());
    Prefs::Save();
}

}  // namespace

void DataAcces::SetCurrentCharacter(int character) {
    WriteInt(CURRENT_CARRACTER, character);
}
int DataAcces::GetCurrentCharacter() {
    return Prefs::GetInt(CURRENT_CARRACTER, 0);
}

bool DataAcces::IsCharacterDone(int character) {
    json map = ReadCharacters();
    std::string id = std::to_string(character);
    // A missing or non-boolean entry is set to false and saved, so this query can write; it also
    // means the get<bool> below meets a boolean and cannot throw.
    if (!map.contains(id) || !map[id].is_boolean()) {
        map[id] = false;
        SaveCharacters(map);
    }
    return map[id].get<bool>();
}

void DataAcces::CharacterDone(int character) {
    json map = ReadCharacters();
    map[std::to_string(character)] = true;
    SaveCharacters(map);
}

void DataAcces::ResetCharactersState() {
    SaveCharacters(json::object());
}

bool DataAcces::CanShowAddInMenu() {
    bool can = ReadBool(CAN_SHOW_ADD, false);
    engine::Log::Info("Can show ad in menu = {0}", can);
    return can;
}
void DataAcces::SetCanShowAddInMenu(bool canShow) {
    WriteBool(CAN_SHOW_ADD, canShow);
}

bool DataAcces::ComesFromGameFinish() {
    return ReadBool(GAME_FINISH, false);
}
void DataAcces::SetComesFromGameFinish(bool gameFinish) {
    WriteBool(GAME_FINISH, gameFinish);
}

int DataAcces::GeSessionCount() {
    return Prefs::GetInt(SESSION_COUNT, 0);
}
void DataAcces::AddNewSessionCount() {
    WriteInt(SESSION_COUNT, engine::SaturatingAdd(GeSessionCount(), 1));
}

void DataAcces::SetCurrentSessionStartTime() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
#if defined(_WIN32)
    // The two platforms' functions take the same arguments in opposite order.
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    // With a four-digit year the text is 19 characters and a terminator, which fits in 32.
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
    Prefs::SetString(SESSION_START_TIME, json(text).dump());
    Prefs::Save();
}

std::string DataAcces::GetCurrentSesionStart() {
    std::string error;
    // The time was stored as a JSON string, so it is parsed to remove the quotes; a value of
    // another type is not returned.
    json value =
        engine::ParseJson(Prefs::GetString(SESSION_START_TIME, ""), error).value_or(nullptr);
    return value.is_string() ? value.get<std::string>() : "";
}

void DataAcces::SaveMusicEnable(bool enabled) {
    WriteBool(MUSIC_ENABLED, enabled);
}
// Music and sound default to on until a choice is stored, while the two menu flags default to off.
bool DataAcces::GetMusicEnabled() {
    return ReadBool(MUSIC_ENABLED, true);
}
void DataAcces::SaveSoundEnable(bool enabled) {
    WriteBool(SOUND_ENABLED, enabled);
}
bool DataAcces::GetSoundEnabled() {
    return ReadBool(SOUND_ENABLED, true);
}

}  // namespace game
