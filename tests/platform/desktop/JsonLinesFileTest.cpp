#include <gtest/gtest.h>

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

}  // namespace
