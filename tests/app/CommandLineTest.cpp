#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ParsesTheKnownFlags) {
    auto r = app::ParseCommandLine({"--headless", "--seed", "42", "--data-dir", "/tmp/d", "--log",
                                    "l.txt", "--seconds", "2.5", "--scene", "Game"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->logFile, "l.txt");
    EXPECT_DOUBLE_EQ(r.options->seconds, 2.5);
    EXPECT_EQ(r.options->scene, "Game");
}

TEST(CommandLine, RejectsUnknownAndMalformedArguments) {
    const std::pair<Args, std::string> cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "12x"}, "malformed value '12x' for --seed"},
        {{"--seed", "-1"}, "malformed value '-1' for --seed"},
        {{"--seconds", "0"}, "malformed value '0' for --seconds"},
        {{"--scene", ""}, "malformed value '' for --scene"},
        {{"headless"}, "unknown argument 'headless'"},
    };
    for (const auto& [args, error] : cases) {
        auto r = app::ParseCommandLine(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.error, error);
    }
}

int RunDentist(const std::string& args) {
    std::string command = std::string(DENTIST_EXE) + " " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, ExecutableExitsWithUsageStatusOnBadArguments) {
    EXPECT_EQ(RunDentist("--nonsense"), 2);
    EXPECT_EQ(RunDentist("--seconds abc"), 2);
    EXPECT_EQ(RunDentist("--help"), 0);
}

TEST(CommandLine, HeadlessRunEndsAfterItsSeconds) {
    auto dir = std::filesystem::temp_directory_path() / "dentist-cli-test";
    EXPECT_EQ(RunDentist("--headless --seconds 10 --seed 3 --data-dir " + dir.string()), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
