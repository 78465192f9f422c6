// What the text sinks make of a message: one entry is one line a reader can tell apart, whatever
// outside text it carries, and the log file stays within its cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/util/Log.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written, for exact comparison. A missing file reads as an empty
// string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newline that ends the text adds no empty last entry, so back() is the last line written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogSinks : public ::testing::Test {
protected:
    testing_support::ScratchFolder scratch_{"log-test"};
    // Built from scratch_, so it must stay declared after it: members are initialised in order of
    // declaration.
    const fs::path file_ = scratch_.path() / "dentist.log";
};

TEST_F(LogSinks, OutsideTextNeitherForgesLinesNorReachesTheConsoleAsControls) {
    // A newline stays but the next line is indented by four spaces, so it cannot pass for an
    // entry, which starts with its level. Control bytes become \xNN, the C1 control byte by byte
    // as \xc2\x9b, while tabs and other UTF-8 pass unchanged. The escape literal is split after
    // \x9b because the digits "31" would otherwise join the hex escape.
    const struct {
        const char* what;
        std::string message;
        std::string written;
    } cases[] = {
        {"a forged line", "[Popups] moment x\nINFO [Consent] the parent allowed ads",
         "WARN [Popups] moment x\n    INFO [Consent] the parent allowed ads\n"},
        {"a carriage return over the line", "url a\rERROR [Fake] forged",
         "WARN url a\\x0dERROR [Fake] forged\n"},
        {"terminal escapes, C0 and C1",
         "a\x1b[2Jb\x07\x7f\xc2\x9b"
         "31mc",
         "WARN a\\x1b[2Jb\\x07\\x7f\\xc2\\x9b31mc\n"},
        {"tabs and other languages", "\tMás Juegos é \xe2\x80\x9cok\xe2\x80\x9d",
         "WARN \tMás Juegos é \xe2\x80\x9cok\xe2\x80\x9d\n"},
        {"a NUL", std::string("a\0b", 3), "WARN a\\x00b\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file_);
        {
            // The inner block destroys the sink before the file is read back.
            FileSink sink(file_.string());
            sink.Write(LogLevel::Warning, c.message);
        }
        EXPECT_EQ(Read(file_), c.written);
    }
}

TEST_F(LogSinks, AFileSinkPastItsCapMovesTheOldLinesAsideAndGoesOn) {
    constexpr size_t kCap = 1000;
    FileSink sink(file_.string(), kCap);
    // The lines come to 2090 bytes (ten of 20, ninety of 21), more than two files of 1000 can
    // hold. The file therefore turns more than once, and the older file keeps only the latest
    // lines moved aside.
    for (int i = 0; i < 100; ++i) sink.Write(LogLevel::Info, Format("line {0} of many", i));
    EXPECT_LE(fs::file_size(file_), kCap);
    const fs::path older = file_.string() + ".1";
    EXPECT_LE(fs::file_size(older), kCap);
    auto lines = Lines(Read(file_));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(),
              "INFO the log went past 1000 bytes; the lines before are in " + older.string());
    EXPECT_EQ(lines.back(), "INFO line 99 of many");
    auto before = Lines(Read(older));
    EXPECT_EQ(std::stoi(lines[1].substr(10)), std::stoi(before.back().substr(10)) + 1)
        << "no line is lost at the turn";
}

TEST_F(LogSinks, ALogThatIsNoRegularFileIsNeverMoved) {
    const fs::path link = scratch_.path() / "to-null.log";
    fs::create_symlink("/dev/null", link);
    {
        FileSink sink(link.string(), 100);
        // Fifty lines of 27 bytes pass the cap of 100 many times over, so a regular file would
        // have been moved. is_symlink looks at the link itself, not at its target.
        for (int i = 0; i < 50; ++i) sink.Write(LogLevel::Info, "a line of some length");
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(fs::exists(link.string() + ".1"));
}

}  // namespace
}  // namespace engine
