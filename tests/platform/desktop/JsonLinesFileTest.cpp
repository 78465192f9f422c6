#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/io/File.h"
#include "engine/util/Log.h"
#include "platform/desktop/JsonLinesFile.h"
#include "support/JsonLines.h"
#include "support/ScratchFolder.h"

namespace {

using nlohmann::ordered_json;

// A full disk loses the lines that do not fit, says so once, and leaves no torn line for the
// next one to be glued onto.
TEST(JsonLinesFile, FullDiskLosesWholeLinesOnlyAndSaysSoOnce) {
    testing_support::ScratchFolder scratch("jsonlines-test");
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::AddSink(log);
    platform::JsonLinesFile file("events.jsonl", scratch.path());

    EXPECT_TRUE(file.Append({{"n", 1}}));
    engine::File::SetSpaceLeftForTest(10);
    EXPECT_FALSE(file.Append({{"n", 2}}));
    EXPECT_FALSE(file.Append({{"n", 3}}));
    engine::File::SetSpaceLeftForTest(std::nullopt);
    EXPECT_TRUE(file.Append({{"n", 4}}));
    engine::Log::RemoveSink(log);

    auto lines = testing_support::ReadJsonLines(file.path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["n"], 1);
    EXPECT_EQ(lines[1]["n"], 4);
    EXPECT_EQ(log->texts(engine::LogLevel::Warning).size(), 1u);
}

// Traces grow across launches; past the cap the file moves aside whole, so the lines are never
// torn and the two files together stay within twice the cap.
TEST(JsonLinesFile, PastItsCapTheFileMovesAsideWholeAndBeginsAgain) {
    testing_support::ScratchFolder scratch("jsonlines-cap-test");
    constexpr size_t kCap = 2000;
    int written = 0;
    for (int launch = 0; launch < 3; ++launch) {
        platform::JsonLinesFile file("ads.jsonl", scratch.path(), kCap);
        for (int i = 0; i < 40; ++i) ASSERT_TRUE(file.Append({{"n", written++}}));
    }
    const auto current = scratch.path() / "ads.jsonl", older = scratch.path() / "ads.jsonl.1";
    EXPECT_LE(std::filesystem::file_size(current), kCap);
    EXPECT_LE(std::filesystem::file_size(older), kCap);
    auto before = testing_support::ReadJsonLines(older),
         now = testing_support::ReadJsonLines(current);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(now.back()["n"], written - 1);
    EXPECT_EQ(before.back()["n"].get<int>() + 1, now.front()["n"].get<int>()) << "no line lost";
}

}  // namespace
