/*
 * Checks which folder the app uses for its saves and when older saves are moved into it. Each case
 * builds real folders under the system's temporary directory, makes one call, then compares the
 * returned path and note with what is left on disk. The text in the save file, "old" or "new",
 * shows whose saves ended up where.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/SaveFolder.h"

namespace fs = std::filesystem;

namespace {

// old: base/Old/Dentist; new: base/New/Dentist. Each case says what each folder holds.
struct AdoptCase {
    const char* name;
    // Positional in the case list, so the order matters. Saves in the new folder create it anyway;
    // the separate flag is for a folder that exists but is empty.
    bool oldSaves, newFolder, newSaves, oldSibling;
    bool moved;
};

void PrintTo(const AdoptCase& c, std::ostream* out) {
    *out << c.name;
}

class AdoptOldSaves : public ::testing::TestWithParam<AdoptCase> {
protected:
    // The process id keeps parallel runs apart.
    fs::path base = fs::temp_directory_path() / ("dentist-saves-" + std::to_string(::getpid()));
    fs::path old = base / "Old" / "Dentist", folder = base / "New" / "Dentist";
    void SetUp() override { fs::remove_all(base); }
    void TearDown() override { fs::remove_all(base); }
    static void Save(const fs::path& dir, const std::string& text) {
        fs::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the text is written before
        // the code under test looks.
        std::ofstream(dir / "prefs.txt") << text;
    }
    static std::string Saved(const fs::path& dir) {
        // A missing file reads as an empty string, which fails the comparison instead of throwing.
        std::ifstream in(dir / "prefs.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_P(AdoptOldSaves, MovesOnlyIntoAnEmptyFolder) {
    const AdoptCase& c = GetParam();
    if (c.oldSaves) Save(old, "old");
    if (c.oldSibling) Save(base / "Old" / "OtherGame", "other");
    if (c.newFolder) fs::create_directories(folder);
    if (c.newSaves) Save(folder, "new");

    app::SaveFolder chosen = app::AdoptOldSaves(old, folder);
    EXPECT_EQ(chosen.path, folder);
    EXPECT_EQ(!chosen.note.empty(), c.moved) << chosen.note;
    if (c.moved) {
        EXPECT_EQ(Saved(folder), "old");
        EXPECT_FALSE(fs::exists(old));
        // The parent folder must stay when another game still lives in it.
        EXPECT_EQ(fs::exists(base / "Old"), c.oldSibling) << "an emptied old folder goes";
    } else if (c.oldSaves) {
        EXPECT_EQ(Saved(old), "old") << "old saves are left alone";
    }
    if (c.newSaves) {
        EXPECT_EQ(Saved(folder), "new") << "newer saves win";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdoptOldSaves,
    ::testing::Values(AdoptCase{"OldOnly", true, false, false, false, true},
                      AdoptCase{"OldAndAnEmptyNewFolder", true, true, false, false, true},
                      AdoptCase{"OldBesideAnotherGame", true, false, false, true, true},
                      AdoptCase{"BothHoldSaves", true, true, true, false, false},
                      AdoptCase{"NoOldSaves", false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFolder, AGivenDataDirIsCreatedAndUsedAsItIs) {
    fs::path dir = fs::temp_directory_path() / ("dentist-given-" + std::to_string(::getpid()));
    // Removed first, so finding the directory afterwards proves the call created it.
    fs::remove_all(dir);
    app::SaveFolder chosen = app::ChooseSaveFolder(dir.string());
    EXPECT_EQ(chosen.path, dir);
    EXPECT_TRUE(chosen.note.empty());
    EXPECT_TRUE(fs::is_directory(dir));
    fs::remove_all(dir);
}

}  // namespace
