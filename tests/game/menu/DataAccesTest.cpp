/*
 * Checks the saved game data through DataAcces and, underneath it, through the raw values in
 * Prefs. The tests write by one way and read by the other, which pins down the stored format, the
 * defaults for missing or malformed values, and what survives closing and reopening the store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "engine/io/Prefs.h"
#include "game/menu/DataAcces.h"
#include "support/TestApp.h"

using game::DataAcces;

namespace {

class SavedData : public ::testing::Test {
protected:
    testing_support::TestApp app;
    // The fallback "?" is not valid JSON, so a missing key cannot be mistaken for an empty map.
    std::string StoredMap() { return engine::Prefs::GetString(DataAcces::CHARACTERS_LIST, "?"); }
};

// Asking is not a pure read: the question about patient 2 adds an entry for it. That entry stays
// when patient 0 is marked, and only the reset empties the map.
TEST_F(SavedData, PatientMapRecordsUnseenAndTreatedPatients) {
    EXPECT_FALSE(DataAcces::IsCharacterDone(2));
    EXPECT_EQ(StoredMap(), R"({"2":false})") << "an unseen patient is written as untreated";
    DataAcces::CharacterDone(0);
    EXPECT_TRUE(DataAcces::IsCharacterDone(0));
    EXPECT_EQ(StoredMap(), R"({"0":true,"2":false})");
    DataAcces::ResetCharactersState();
    EXPECT_EQ(StoredMap(), "{}");
    EXPECT_FALSE(DataAcces::IsCharacterDone(0));
}

TEST_F(SavedData, UnreadableStoredValuesGiveDefaults) {
    // In turn: empty text, text that is no JSON, JSON that is not an object, and an object whose
    // value is not a boolean.
    for (const char* bad : {"", "not json", "[1,2]", R"({"1":"yes"})"}) {
        engine::Prefs::SetString(DataAcces::CHARACTERS_LIST, bad);
        EXPECT_FALSE(DataAcces::IsCharacterDone(1)) << bad;
    }
    engine::Prefs::SetString(DataAcces::CURRENT_CARRACTER, "three");
    EXPECT_EQ(DataAcces::GetCurrentCharacter(), 0);
    engine::Prefs::SetInt(DataAcces::MUSIC_ENABLED, 7);
    EXPECT_FALSE(DataAcces::GetMusicEnabled()) << "only a stored 1 is true";
    EXPECT_TRUE(DataAcces::GetSoundEnabled()) << "absent switches are on";
}

TEST_F(SavedData, WritesAreSavedAtOnceUnderTheExactKeys) {
    DataAcces::SetCurrentCharacter(3);
    DataAcces::AddNewSessionCount();
    DataAcces::AddNewSessionCount();
    DataAcces::SetCurrentSessionStartTime();
    // Closing and opening again from the same folder makes the getters below read what reached the
    // file, not values held in memory.
    engine::Prefs::Close();
    engine::Prefs::Open(app.dataDir());
    EXPECT_EQ(DataAcces::GetCurrentCharacter(), 3);
    EXPECT_EQ(DataAcces::GeSessionCount(), 2);
    std::string start = DataAcces::GetCurrentSesionStart();
    EXPECT_EQ(start.size(), 19u) << start;
    std::ifstream file(engine::Prefs::FilePath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("bsgfxr-\xc2\xb4+ergzetdsdgt"), std::string::npos)
        << "the accented key is stored byte for byte";
}

TEST_F(SavedData, MenuFlags) {
    EXPECT_FALSE(DataAcces::CanShowAddInMenu());
    EXPECT_TRUE(app.log().Contains("Can show ad in menu = False"));
    DataAcces::SetCanShowAddInMenu(true);
    EXPECT_TRUE(DataAcces::CanShowAddInMenu());
    EXPECT_TRUE(app.log().Contains("Can show ad in menu = True"));
    DataAcces::SetComesFromGameFinish(true);
    EXPECT_TRUE(DataAcces::ComesFromGameFinish());
}

// One more than INT_MAX would overflow a signed int, which is undefined in C++, so the count has
// to stay where it is.
TEST_F(SavedData, SessionCountStopsAtTheLargestStoredNumber) {
    engine::Prefs::SetInt(DataAcces::SESSION_COUNT, INT_MAX);
    DataAcces::AddNewSessionCount();
    EXPECT_EQ(DataAcces::GeSessionCount(), INT_MAX);
}

}  // namespace
