// The sticker book's saved data: a count per patient under a key of its own; a value that is not
// such a count is set aside with a warning and only its place starts empty; clearing empties the
// book and leaves every other saved value alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/io/Prefs.h"
#include "engine/util/Log.h"
#include "game/menu/DataAcces.h"
#include "game/menu/StickerBook.h"
#include "support/TestApp.h"

using engine::Prefs;
using game::StickerBook;

namespace {

// gtest builds a new fixture for each test, so each one starts with a TestApp of its own and
// reaches its log and data folder through it.
class Stickers : public ::testing::Test {
protected:
    testing_support::TestApp app;
};

// Two totals are told apart here: patient 3 earns twice and patient 0 once, so Count(3) is 2 while
// Earned() is also 2, because it counts patients with a sticker and not the three stickers given.
TEST_F(Stickers, EarningCountsPerPatientAndIsSavedAtOnce) {
    EXPECT_EQ(StickerBook::Earned(), 0);
    StickerBook::Earn(3);
    StickerBook::Earn(3);
    StickerBook::Earn(0);
    EXPECT_EQ(StickerBook::Count(3), 2);
    EXPECT_TRUE(StickerBook::Has(0));
    EXPECT_FALSE(StickerBook::Has(1));
    EXPECT_EQ(StickerBook::Earned(), 2);
    EXPECT_EQ(StickerBook::Key(3), "Sticker_3");
    // Closing and reopening the prefs on the same folder makes the next read come from the file,
    // so a count held only in memory would fail.
    Prefs::Close();
    Prefs::Open(app.dataDir());
    EXPECT_EQ(StickerBook::Count(3), 2) << "on disk";
}

TEST_F(Stickers, AnUnreadableEntryIsSetAsideAndNothingElseIsLost) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> store;
        // Reads the moved value back with the getter of the type it was stored as, which shows
        // that it was kept unchanged and not turned into text or zero.
        std::function<bool(const std::string&)> keptAside;
    };
    const Case cases[] = {
        {"text", [](const std::string& k) { Prefs::SetString(k, "lots"); },
         [](const std::string& k) { return Prefs::GetString(k) == "lots"; }},
        {"fraction", [](const std::string& k) { Prefs::SetFloat(k, 1.5f); },
         [](const std::string& k) { return Prefs::GetFloat(k) == 1.5f; }},
        {"negative", [](const std::string& k) { Prefs::SetInt(k, -4); },
         [](const std::string& k) { return Prefs::GetInt(k) == -4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one app, so the saved values and the log are emptied first; a warning
        // left from the previous case would break the count of exactly one.
        Prefs::DeleteAll();
        app.log().Clear();
        StickerBook::Earn(2);
        game::DataAcces::CharacterDone(5);
        const std::string key = StickerBook::Key(7);
        c.store(key);

        // This read is what sets the bad value aside, so the checks on the key, the aside copy and
        // the warning have to come after it.
        EXPECT_EQ(StickerBook::Count(7), 0);
        EXPECT_FALSE(Prefs::HasKey(key));
        EXPECT_TRUE(c.keptAside(key + StickerBook::kAsideSuffix));
        auto warnings = app.log().texts(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("[StickerBook.Count] Sticker_7"), std::string::npos);
        EXPECT_EQ(StickerBook::Count(2), 1) << "the other stickers stay";
        EXPECT_TRUE(game::DataAcces::IsCharacterDone(5)) << "so does the rest";
        StickerBook::Earn(7);
        EXPECT_EQ(StickerBook::Count(7), 1) << "the place fills again";
        EXPECT_TRUE(app.log().texts(engine::LogLevel::Warning).size() == 1) << "one line";
    }
}

TEST_F(Stickers, ClearingEmptiesTheBookAndKeepsTheRest) {
    StickerBook::Earn(1);
    StickerBook::Earn(11);
    // Patient 4 has only an aside entry and no count, so this shows that clearing also finds what
    // was set aside earlier.
    Prefs::SetString(StickerBook::Key(4) + StickerBook::kAsideSuffix, "old");
    game::DataAcces::SetCurrentCharacter(6);
    StickerBook::Clear();
    EXPECT_EQ(StickerBook::Earned(), 0);
    EXPECT_FALSE(Prefs::HasKey(StickerBook::Key(4) + StickerBook::kAsideSuffix));
    EXPECT_EQ(game::DataAcces::GetCurrentCharacter(), 6);
    Prefs::Close();
    Prefs::Open(app.dataDir());
    EXPECT_EQ(StickerBook::Earned(), 0) << "on disk";
}

}  // namespace
