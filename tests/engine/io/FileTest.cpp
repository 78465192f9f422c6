#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/File.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
protected:
    static constexpr size_t kCap = 1 << 20;
    std::string ReadBack(const fs::path& path) {
        std::error_code ec;
        auto bytes = File::Read(path, kCap, ec);
        EXPECT_TRUE(bytes) << path << ": " << ec.message();
        return bytes.value_or("<unreadable>");
    }
    // The names in the folder, so a stray temporary file shows.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.insert(entry.path().filename().string());
        return names;
    }
    void Write(const fs::path& path, std::string_view bytes) {
        std::error_code ec;
        ASSERT_TRUE(File::Write(path, bytes, ec)) << path << ": " << ec.message();
        EXPECT_FALSE(ec);
    }

    testing_support::ScratchFolder scratch_{"file-test"};
    // Declared after scratch_, because members are initialised in order of declaration and this
    // one reads the folder's path.
    const fs::path dir_ = scratch_.path();
};

TEST_F(FileTest, WhatIsWrittenReadsBackWholeAndNoTemporaryFileStays) {
    const std::string large(100000, 'x');  // several read buffers long
    // The order counts: all rows go to one path, so the 5 bytes of "short" replace a 14-byte text
    // and must not leave its tail behind. The row with a NUL gives its length, 4, because the
    // literal alone would end after "a".
    const std::pair<const char*, std::string> cases[] = {
        {"text", "prefs 1\nend\t0\n"},
        {"a shorter text over a longer one", "short"},
        {"nothing", ""},
        {"bytes with a NUL and no line break", std::string("a\0b\xFF", 4)},
        {"more than one read buffer", large + "end"},
    };
    const fs::path path = dir_ / "data.txt";
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        Write(path, bytes);
        EXPECT_EQ(ReadBack(path), bytes);
        EXPECT_EQ(Names(), std::set<std::string>{"data.txt"});
    }
}

// A pipe with no writer would block the reader for good and a device may never end: only a
// regular file within the cap is read, and at once.
TEST_F(FileTest, ReadTakesOnlyARegularFileWithinTheCap) {
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir_ / "zero");
    Write(dir_ / "at-cap", std::string(kCap, 'x'));
    Write(dir_ / "over-cap", std::string(kCap + 1, 'x'));
    const std::pair<const char*, std::string> refused[] = {
        {"missing.txt", "No such file or directory"},
        {"folder", "Is a directory"},
        {"pipe", "it is not a regular file"},
        {"zero", "it is not a regular file"},
        {"over-cap", "it is larger than 1048576 bytes"},
    };
    for (const auto& [name, why] : refused) {
        SCOPED_TRACE(name);
        std::error_code ec;
        EXPECT_FALSE(File::Read(dir_ / name, kCap, ec));
        EXPECT_EQ(File::Why(ec, kCap), why);
    }
    EXPECT_EQ(ReadBack(dir_ / "at-cap").size(), kCap);
}

// A file whose size says little (as files under /proc do) is still read to its end, and a cap
// holds however the bytes come.
TEST_F(FileTest, ReadGoesByTheBytesNotTheStatedSize) {
    std::error_code ec;
    auto status = File::Read("/proc/self/status", kCap, ec);
    ASSERT_TRUE(status) << ec.message();
    EXPECT_NE(status->find("VmRSS"), std::string::npos);
    EXPECT_FALSE(File::Read("/proc/self/status", 16, ec));
    EXPECT_EQ(ec, File::ReadError(File::Refused::TooLarge));
}

// Each way a write can fail leaves whatever was there as it was and says why. (Permissions are
// not among them: the tests may run as root, which writes into read-only folders.)
TEST_F(FileTest, FailedWriteKeepsTheOldContentAndReportsIt) {
    struct Case {
        const char* what;
        fs::path target;
        std::function<void()> prepare;
    };
    const fs::path old = dir_ / "old.txt";
    // The limit of 2 is one byte less than "new" needs, so that write cannot finish. The folder
    // row has to stay last: the check after the loop looks for what it made, and another round
    // would wipe it.
    const Case cases[] = {
        {"the folder is missing", dir_ / "missing" / "new.txt", [] {}},
        {"the disk is full", old, [] { File::SetSpaceLeftForTest(2); }},
        {"the target is a folder", dir_ / "folder",
         [&] { fs::create_directories(dir_ / "folder" / "inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Done before prepare, since the space limit would stop this write too.
        Write(old, "old");
        c.prepare();
        const std::set<std::string> before = Names();

        std::error_code ec;
        EXPECT_FALSE(File::Write(c.target, "new", ec));
        EXPECT_TRUE(ec);
        EXPECT_EQ(ReadBack(old), "old");
        EXPECT_EQ(Names(), before);
        // Left in place, the limit would make the next round's write of the old text fail.
        File::SetSpaceLeftForTest(std::nullopt);
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder" / "inside"));
}

// Whatever sits where a temporary file might go is neither written through nor in the way.
TEST_F(FileTest, WriteNeverOpensWhatIsAlreadyAtATemporaryName) {
    const fs::path outside = dir_ / "victim.txt";
    const std::pair<const char*, std::function<void(const fs::path&)>> planted[] = {
        {"a link to a file elsewhere",
         [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at); }},
    };
    const fs::path path = dir_ / "prefs.txt";
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The unnamed stream closes at the end of the statement, so the text is in the file before
        // the write under test begins.
        std::ofstream(outside) << "victim";
        plant(dir_ / "prefs.txt.tmp");
        Write(path, "new");
        EXPECT_EQ(ReadBack(path), "new");
        EXPECT_EQ(ReadBack(outside), "victim");
        // The planted entry is still there and nothing else was left beside it.
        EXPECT_EQ(Names(), (std::set<std::string>{"prefs.txt", "prefs.txt.tmp", "victim.txt"}));
    }
}

// A full disk cuts an append off where the last whole one ended, so the next one starts clean.
TEST_F(FileTest, AppendThatFailsPartWayLeavesOnlyWholeAppends) {
    const fs::path path = dir_ / "events.jsonl";
    std::error_code ec;
    ASSERT_TRUE(File::Append(path, "one\n", ec)) << ec.message();
    File::SetSpaceLeftForTest(3);
    // Three of the four bytes fit. If "two" stayed behind, the last read of this test would give
    // "one\ntwothree\n".
    EXPECT_FALSE(File::Append(path, "two\n", ec));
    EXPECT_EQ(ec, std::errc::no_space_on_device);
    EXPECT_EQ(ReadBack(path), "one\n");
    File::SetSpaceLeftForTest(std::nullopt);
    ASSERT_TRUE(File::Append(path, "three\n", ec)) << ec.message();
    EXPECT_EQ(ReadBack(path), "one\nthree\n");
}

TEST_F(FileTest, LockIsHeldByOneHolderAtATime) {
    const fs::path lockFile = dir_ / "data.lock";
    std::error_code ec;
    auto first = File::TryLock(lockFile, ec);
    ASSERT_TRUE(first) << ec.message();
    // The refusal holds within one process too, not just between processes.
    EXPECT_FALSE(File::TryLock(lockFile, ec));
    EXPECT_TRUE(ec);
    first.reset();
    EXPECT_TRUE(File::TryLock(lockFile, ec)) << ec.message();
}

// Writers on several threads each land whole.
TEST_F(FileTest, WritesFromSeveralThreadsEachLandWhole) {
    const fs::path path = dir_ / "cache.json";
    std::vector<std::string> contents;
    for (char c = 'a'; c < 'a' + 6; ++c) contents.push_back(std::string(50000, c));
    std::vector<std::thread> writers;
    // The threads keep references into contents, so it must be filled before the first one starts
    // and must outlive the joins.
    for (const auto& bytes : contents) {
        writers.emplace_back([&path, &bytes] {
            for (int i = 0; i < 5; ++i) {
                std::error_code ec;
                EXPECT_TRUE(File::Write(path, bytes, ec)) << ec.message();
            }
        });
    }
    for (auto& writer : writers) writer.join();
    // Which thread finishes last is open, so any one of the six texts will do. A mix of two
    // letters or a short file would match none.
    EXPECT_NE(std::find(contents.begin(), contents.end(), ReadBack(path)), contents.end());
    EXPECT_EQ(Names(), std::set<std::string>{"cache.json"});
}

}  // namespace
}  // namespace engine
