/*
 * Runs the preferences store on a scratch folder and checks it from both sides: what the getters
 * return and the exact bytes left in prefs.txt. Most tests set values, save, then close and open
 * again, so that the second reading comes from disk. Others plant a damaged, oversized or
 * unreadable file, hold the folder's lock, or make the write fail just before its rename. A sink
 * on the log gathers the messages, since much of what the store promises on failure is a single
 * clear error. The store is global, so the fixture has to open and close it around each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/File.h"
#include "engine/io/Prefs.h"
#include "engine/util/Log.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Opens the global store on this test's own folder and gathers what it logs. Inside the fixture
// File names the method that gives the path, so the tests write engine::File for the class.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Attached before the store opens, so messages from the opening are caught too.
        Log::AddSink(log_);
        Prefs::Open(dir_);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early, perhaps with the switch still on. It is global, and
        // would make later tests' saves fail.
        engine::File::SetFailBeforeRenameForTest(false);
        Prefs::Close();
        Log::RemoveSink(log_);
    }

    // Closing first makes the store read the file again, so what a test checks next has been
    // through the disk.
    void Reopen() {
        Prefs::Close();
        Prefs::Open(dir_);
    }
    fs::path File() const { return dir_ / "prefs.txt"; }
    // Binary mode keeps CR and NUL bytes as they are. A file that can't be opened gives an empty
    // string, not a failure.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text) {
        // The unnamed stream is closed at the end of the statement, so the bytes are in the file
        // before the store opens it.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The contents of every file set aside so far.
    std::multiset<std::string> SetAside() const {
        // A multiset, so two copies with the same contents count as two.
        std::multiset<std::string> contents;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with("prefs.txt.corrupt-")) {
                contents.insert(Read(entry.path()));
            }
        }
        return contents;
    }
    std::vector<std::string> Errors() const { return log_->texts(LogLevel::Error); }

    testing_support::ScratchFolder scratch_{"prefs-test"};
    // Must stay below scratch_, since members are initialised in the order they are declared.
    const fs::path dir_ = scratch_.path();
    std::shared_ptr<MemorySink> log_ = std::make_shared<MemorySink>();
};

// Keys and values with every byte that could break a line-based file.
const std::pair<std::string, int> kInts[] = {
    {"Dent\xC3\xAD"
     "frico)@%/(-,+ 1",
     INT_MAX},
    {"tab\tkey", INT_MIN},
    {"", 0},
};
// The values are ones a careless text conversion would spoil: negative zero, the smallest float
// above zero, the largest, and 0.1, which has no exact binary form. The key with a NUL gives its
// length, 8, because a plain literal would end at the NUL.
const std::pair<std::string, float> kFloats[] = {
    {"line\nbreak\r\n", 0.0015f},
    {"\xFF", -0.0f},
    {std::string("nul\0byte", 8), 1e-45f},
    {" ", FLT_MAX},
    {"\x01\x1F\x7F", 0.1f},
};
// Some texts already look like the file's own syntax. A backslash followed by x41 must come back
// as those four characters and not as the letter A. The key holding end, a tab and 1 resembles the
// closing line, and the last value is a complete empty file.
const std::pair<std::string, std::string> kStrings[] = {
    {"back\\slash \\x41", ""},
    {"\\x4", " "},
    {"{0} %s",
     "\xC3\xB1"
     "and\xC3\xBA \\x41 \\ \\\\"},
    {"Dent\xC3\xAD"
     "frico)@%/(-,+ 2",
     "\t\n\r\x7F"},
    {"end\t1", "\xFF\xFE not UTF-8"},
    {"\\", "prefs 1\nend\t0\n"},
};

TEST_F(PrefsTest, EveryTypeRoundTripsThroughTheFileWithOddKeys) {
    for (const auto& [key, value] : kInts) Prefs::SetInt(key, value);
    for (const auto& [key, value] : kFloats) Prefs::SetFloat(key, value);
    for (const auto& [key, value] : kStrings) Prefs::SetString(key, value);
    ASSERT_TRUE(Prefs::Save());
    Reopen();

    // None of the stored ints is 42, so a lost key shows up as the default.
    for (const auto& [key, value] : kInts) EXPECT_EQ(Prefs::GetInt(key, 42), value) << key;
    for (const auto& [key, value] : kFloats) {
        // Compared bit by bit, because negative zero equals zero and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(Prefs::GetFloat(key, 42)), std::bit_cast<uint32_t>(value))
            << key;
    }
    for (const auto& [key, value] : kStrings) EXPECT_EQ(Prefs::GetString(key, "?"), value) << key;
    EXPECT_TRUE(Errors().empty());

    // One line an entry, with nothing a text editor would choke on.
    const std::string text = Read(File());
    size_t entries = std::size(kInts) + std::size(kFloats) + std::size(kStrings);
    // The two extra lines are the header and the closing count: 3 ints, 5 floats and 6 strings
    // make 14 entries and 16 line breaks.
    EXPECT_EQ(size_t(std::count(text.begin(), text.end(), '\n')), entries + 2);
    // Read as unsigned, or on platforms with a signed char the UTF-8 bytes from 0x80 up would be
    // negative and count as control characters.
    for (unsigned char c : text) {
        bool control = (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F;
        EXPECT_FALSE(control) << "raw byte " << int(c);
    }
}

TEST_F(PrefsTest, FileIsReadableTextInKeyOrder) {
    Prefs::SetString("b", "x y");
    Prefs::SetInt("a\tb", -3);
    Prefs::SetFloat("\xC3\xA9", 0.1f);
    Prefs::SetFloat("c", 64);
    ASSERT_TRUE(Prefs::Save());
    // The order is that of the keys' bytes, not of the calls or the types, so the key starting
    // with 0xC3 comes after c. A tab inside a key is written as an escape, because a bare tab
    // separates the fields.
    EXPECT_EQ(Read(File()),
              "prefs 1\n"
              "int\ta\\x09b\t-3\n"
              "string\tb\tx y\n"
              "float\tc\t64\n"
              "float\t\xC3\xA9\t0.1\n"
              "end\t4\n");
}

TEST_F(PrefsTest, GetOfAnotherTypeGivesTheDefaultAfterReopenToo) {
    Prefs::SetInt("int", 5);
    Prefs::SetFloat("float", 2);  // written as "2": must read back as a float
    Prefs::SetString("string", "7");
    // The first pass reads what was just set; the save and reopen at its end make the second pass
    // read the file. Each default differs from the stored value, so a silent conversion between
    // types would show.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        EXPECT_EQ(Prefs::GetInt("int", -1), 5);
        EXPECT_EQ(Prefs::GetFloat("int", 1.5f), 1.5f);
        EXPECT_EQ(Prefs::GetString("int", "d"), "d");
        EXPECT_EQ(Prefs::GetFloat("float", 1.5f), 2.0f);
        EXPECT_EQ(Prefs::GetInt("float", -1), -1);
        EXPECT_EQ(Prefs::GetString("string", "d"), "7");
        EXPECT_EQ(Prefs::GetInt("string", -1), -1);
        EXPECT_EQ(Prefs::GetInt("missing", -1), -1);
        ASSERT_TRUE(Prefs::Save());
        Reopen();
    }

    // Setting another type replaces the value.
    Prefs::SetString("int", "now text");
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllLastAcrossSaves) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "2");
    Prefs::DeleteKey("a");
    // Deleting a key that was never set is allowed and changes nothing.
    Prefs::DeleteKey("never set");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetString("b"), "2");

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
    // An emptied store still saves a complete file, a header and a count of 0, which differs from
    // an empty file: that one is treated as damaged.
    EXPECT_EQ(Read(File()), "prefs 1\nend\t0\n");
}

TEST_F(PrefsTest, RenameKeyMovesTheValueWithItsTypeOverWhatTheNewKeyHeld) {
    Prefs::SetString("a", "text");
    Prefs::SetInt("b", 7);
    Prefs::RenameKey("a", "b");
    // Renaming a missing key does nothing; it doesn't create the new one.
    Prefs::RenameKey("never set", "c");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetString("b"), "text");
    EXPECT_EQ(Prefs::GetInt("b", -1), -1) << "no longer an int";
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetString("b"), "text");
}

TEST_F(PrefsTest, InterruptedSaveLeavesTheOldFileWholeAndLoadable) {
    Prefs::SetInt("coins", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string saved = Read(File());

    Prefs::SetInt("coins", 2);
    Prefs::SetString("new", "x");
    // The new contents get as far as a temporary file but never take the real name, as if the
    // program had died between the two steps.
    engine::File::SetFailBeforeRenameForTest(true);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Read(File()), saved);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Errors()[0].starts_with("[Prefs] could not save " + File().string()));

    // Counts the temporary files by their prefix; each comparison adds 0 or 1.
    auto temporaries = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir_))
            count += entry.path().filename().string().starts_with("prefs.txt.tmp-");
        return count;
    };
    EXPECT_EQ(temporaries(), 1) << "what the cut-short save left";

    // Cleared so that the check after reopening sees only what the opening logs.
    log_->Clear();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_FALSE(Prefs::HasKey("new"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(temporaries(), 0) << "the next start clears it away";

    engine::File::SetFailBeforeRenameForTest(false);
    Prefs::SetInt("coins", 3);
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST_F(PrefsTest, UnreadableFileIsSetAsideLoggedAndTheStoreStartsEmpty) {
    // Each text must differ from the others, since the loop expects exactly one set-aside copy
    // with its contents. Some hold a readable entry for a before or beside the fault, as the wrong
    // count does, which shows that nothing is kept from a file that fails as a whole.
    const std::pair<const char*, std::string> broken[] = {
        {"empty file", ""},
        {"unknown header", "prefs 2\nend\t0\n"},
        {"no end line", "prefs 1\nint\ta\t1\n"},
        {"wrong count", "prefs 1\nint\ta\t1\nend\t2\n"},
        {"no final line break", "prefs 1\nint\ta\t1\nend\t1"},
        {"stray byte for the final line break", "prefs 1\nend\t0x"},
        {"entry after the end", "prefs 1\nend\t0\nint\ta\t1\n"},
        {"missing field", "prefs 1\nint\ta\nend\t1\n"},
        {"extra field", "prefs 1\nint\ta\t1\t2\nend\t1\n"},
        {"unknown type", "prefs 1\nbool\ta\t1\nend\t1\n"},
        {"unknown escape", "prefs 1\nstring\ta\\q\tx\nend\t1\n"},
        {"short hex escape", "prefs 1\nstring\ta\tx\\x4\nend\t1\n"},
        {"non-hex escape", "prefs 1\nstring\ta\tx\\xZZ\nend\t1\n"},
        {"backslash at the end", "prefs 1\nstring\ta\tx\\\nend\t1\n"},
        {"int not a number", "prefs 1\nint\ta\t12a\nend\t1\n"},
        {"int out of range", "prefs 1\nint\ta\t99999999999\nend\t1\n"},
        {"empty int", "prefs 1\nint\ta\t\nend\t1\n"},
        {"float not a number", "prefs 1\nfloat\ta\tabc\nend\t1\n"},
        {"float with a space", "prefs 1\nfloat\ta\t 1.5\nend\t1\n"},
        {"duplicate key", "prefs 1\nint\ta\t1\nint\ta\t2\nend\t1\n"},
        {"CRLF line breaks", "prefs 1\r\nend\t0\r\n"},
    };
    for (const auto& [what, text] : broken) {
        SCOPED_TRACE(what);
        log_->Clear();
        Write(File(), text);
        // Opened again without closing first; the store must drop what it had and read the planted
        // file.
        Prefs::Open(dir_);

        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(SetAside().count(text), 1u);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_TRUE(Errors()[0].starts_with("[Prefs] " + File().string() + " is unreadable"));
        // The message also names the copy, so the player's data can be found.
        EXPECT_NE(Errors()[0].find(File().string() + ".corrupt-"), std::string::npos);
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Prefs::GetInt("a", -7), -7);
    }
    // Later copies have replaced none of the earlier ones.
    EXPECT_EQ(SetAside().size(), std::size(broken));

    // The program goes on and saves afresh.
    Prefs::SetInt("a", 5);
    ASSERT_TRUE(Prefs::Save());
    log_->Clear();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 5);
    EXPECT_TRUE(Errors().empty());
}

// Every cut of a good file is caught, and each set-aside copy keeps its own name even when
// many fall within one second.
TEST_F(PrefsTest, TruncatedFileIsCaughtAtEveryLength) {
    for (const auto& [key, value] : kStrings) Prefs::SetString(key, value);
    // Enough entries to give cuts inside ints as well as inside the escaped strings.
    for (int i = 0; i < 12; ++i) Prefs::SetInt("k" + std::to_string(i), i);
    ASSERT_TRUE(Prefs::Save());
    const std::string whole = Read(File());

    std::multiset<std::string> cuts;
    // Runs from the empty file to the one that lacks only its final line break. The whole length
    // is left out because that file is good.
    for (size_t length = 0; length < whole.size(); ++length) {
        cuts.insert(whole.substr(0, length));
        Write(File(), whole.substr(0, length));
        Prefs::Open(dir_);
        ASSERT_FALSE(Prefs::HasKey("k0")) << "cut at " << length;
    }
    EXPECT_EQ(Errors().size(), whole.size());
    EXPECT_EQ(SetAside(), cuts);

    // The uncut file still loads, so the failures above come from the cuts and not from the
    // contents.
    Write(File(), whole);
    Prefs::Open(dir_);
    EXPECT_EQ(Prefs::GetInt("k11"), 11);
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreAndOpenMakesTheFolder) {
    const fs::path nested = dir_ / "new" / "data";
    // The fixture has already opened another folder, so this also moves an open store to a new
    // one.
    Prefs::Open(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(Prefs::FilePath(), nested / "prefs.txt");
    EXPECT_FALSE(Prefs::HasKey("anything"));
    // No line of any level, not just no error: a first start is nothing to report.
    EXPECT_TRUE(log_->lines().empty());

    Prefs::SetFloat("volume", 0.5f);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::Open(nested);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
}

TEST_F(PrefsTest, WithoutOpenTheStoreLivesInMemoryAndSaveRefuses) {
    // Leaves 1 on disk, so the end of the test can tell the file's value from the 9 set while no
    // folder is open.
    Prefs::SetInt("coins", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    EXPECT_TRUE(Prefs::FilePath().empty());
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::SetInt("coins", 9);
    EXPECT_EQ(Prefs::GetInt("coins"), 9);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(log_->Contains("[Prefs] not opened on a data folder; nothing saved"));

    // Opening replaces the values in memory with the file's, so the 9 is gone.
    Prefs::Open(dir_);
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

// A file that is there but cannot be read may be whole: it stays, and nothing saves over it.
TEST_F(PrefsTest, FileThatCannotBeReadIsKeptAndNeverSavedOver) {
    Prefs::Close();
    // Creating the inner folder turns prefs.txt itself into a folder that isn't empty.
    fs::create_directories(File() / "inside");  // reading a folder fails as an I/O error does
    Prefs::Open(dir_);

    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Errors()[0].starts_with("[Prefs] " + File().string() + " cannot be read: "));
    EXPECT_NE(Errors()[0].find("errno " + std::to_string(EISDIR)), std::string::npos);
    EXPECT_TRUE(SetAside().empty());
    Prefs::SetInt("a", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
    // The refused save adds no second error; the one from the opening already told of it.
    EXPECT_EQ(Errors().size(), 1u);
}

// One instance per data folder: a second one would overwrite the first one's saves.
TEST_F(PrefsTest, SecondInstanceOnTheFolderRunsWithoutSaving) {
    Prefs::SetInt("coins", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string saved = Read(File());
    // Closing gives up the folder's lock, which the next lines take in the place of another
    // running game.
    Prefs::Close();
    std::error_code ec;
    auto otherInstance = engine::File::TryLock(dir_ / "prefs.lock", ec);
    ASSERT_TRUE(otherInstance) << ec.message();

    Prefs::Open(dir_);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0],
              "[Prefs] " + dir_.string() +
                  " is in use by another instance of the game; running without saving");
    // The second instance still reads the saved values; it only loses the right to write.
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    Prefs::SetInt("coins", 2);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Read(File()), saved);

    // With the lock free, reopening is enough to save again, and the error count below stays at 1.
    otherInstance.reset();
    Reopen();
    Prefs::SetInt("coins", 3);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Errors().size(), 1u);
}

// A save that keeps failing the same way says so once, then counts.
TEST_F(PrefsTest, RepeatedSaveFailureIsLoggedOnceThenCounted) {
    engine::File::SetFailBeforeRenameForTest(true);
    // No value was set, yet each save tries to write, because there is no file yet that matches
    // the empty store.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Prefs::Save());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Errors()[0].starts_with("[Prefs] could not save " + File().string()));

    engine::File::SetFailBeforeRenameForTest(false);
    EXPECT_TRUE(Prefs::Save());
    // The first save that works reports the count: of four failures one was logged in full, so 3
    // remain.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors()[1], "[Prefs] 3 more saves failed the same way");
}

// An oversized file would make every save slow; it is set aside unread, even when it parses.
TEST_F(PrefsTest, FileOverTheSizeCapIsSetAside) {
    // The value alone is 1048576 bytes, exactly the cap, and the 24 bytes around it push the file
    // over. It is otherwise well formed, so only its size can be the reason to refuse it.
    const std::string big = "prefs 1\nstring\ta\t" + std::string(1 << 20, 'x') + "\nend\t1\n";
    Write(File(), big);
    Reopen();

    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(SetAside().count(big), 1u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("larger than 1048576 bytes"), std::string::npos);
}

// Each save syncs the disk twice, so a launch that writes several values in a row saves once.
TEST_F(PrefsTest, ABatchSavesOnceAtItsEndAndNothingNewWritesNothing) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    engine::File::SetFailBeforeRenameForTest(true);  // any write now fails, and says so
    EXPECT_TRUE(Prefs::Save()) << "the file, as read, already says this";
    {
        // Batches nest: the saves asked for inside are held until the outermost one ends.
        Prefs::Batch outer;
        {
            Prefs::Batch inner;
            Prefs::SetInt("b", 2);
            // Returns true although a real write would fail now, so inside a batch true means the
            // save was noted, not that it is on disk.
            EXPECT_TRUE(Prefs::Save());
            Prefs::SetString("c", "x");
            EXPECT_TRUE(Prefs::Save());
        }
        EXPECT_EQ(Read(File()).find("x"), std::string::npos) << "not before the outer end";
        EXPECT_TRUE(Errors().empty());
        // Turned off just before the outer batch goes out of scope, since that is when the one
        // real write happens.
        engine::File::SetFailBeforeRenameForTest(false);
    }
    Reopen();
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    EXPECT_EQ(Prefs::GetString("c"), "x");
    // Turned on again so that a write by the empty batch below would leave an error.
    engine::File::SetFailBeforeRenameForTest(true);
    { Prefs::Batch nothingAsked; }
    EXPECT_TRUE(Errors().empty()) << "a batch with no save asked for writes nothing";
}

// What is no file at all (a pipe would hang the start, a device would never end) is moved aside
// like a damaged file, so the game starts and saves.
TEST_F(PrefsTest, WhatIsNoRegularFileIsSetAsideAndSavingGoesOn) {
    // The ASSERT in the first lambda returns from the lambda alone; the test itself would go on.
    const std::function<void()> plant[] = {
        [&] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/zero", File()); },
    };
    for (const auto& make : plant) {
        Prefs::Close();
        // The round before leaves a regular file here, and neither a pipe nor a link can be made
        // over an existing name.
        fs::remove(File());
        make();
        log_->Clear();
        Reopen();
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("it is not a regular file"), std::string::npos);
        Prefs::SetInt("a", 1);
        EXPECT_TRUE(Prefs::Save());
        // This check follows links, and /dev/zero is a device, so it fails if the save wrote
        // through the planted link instead of making a new file.
        EXPECT_TRUE(fs::is_regular_file(File()));
    }
}

}  // namespace
}  // namespace engine
