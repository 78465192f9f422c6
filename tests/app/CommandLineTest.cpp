/*
 * Checks the command line at two levels. Some tests call the parser in-process and compare its
 * options or its error text; others start the built executable through a shell and judge it by
 * exit status, captured console output and the files it leaves. Exit status 0 stands for a good
 * run, 2 for bad arguments and 1 for assets that cannot be found. Tests whose runs write saves or
 * logs use a fixture that gives each its own folder, so a run starts without state from another
 * test.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/io/Prefs.h"
#include "game/menu/DataAcces.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ParsesTheKnownFlags) {
    // The list begins at the first flag; no program name precedes it.
    auto r = app::ParseCommandLine({"--headless", "--seed", "42", "--data-dir", "/tmp/d", "--log",
                                    "l.txt", "--seconds", "2.5", "--scene", "Game", "--ad-sandbox",
                                    "config/ads/slow", "--monkey", "600"});
    // The options are present only on success, so the test must stop here before the lines below
    // dereference them.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->logFile, "l.txt");
    EXPECT_DOUBLE_EQ(r.options->seconds, 2.5);
    EXPECT_EQ(r.options->scene, "Game");
    EXPECT_EQ(r.options->adSandbox, "config/ads/slow");
    EXPECT_DOUBLE_EQ(r.options->monkey, 600);
}

TEST(CommandLine, RejectsUnknownAndMalformedArguments) {
    // Each row pairs arguments with the whole error text, compared exactly, so a reworded message
    // has to be changed here too. Zero, inf and nan are rows of their own because number parsers
    // commonly accept them, so range and finiteness need separate checks. The window rows break
    // one side at a time: 63x720 is one below the minimum width, while 1280x20000 is too tall
    // only.
    const std::pair<Args, std::string> cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "12x"}, "malformed value '12x' for --seed"},
        {{"--seed", "-1"}, "malformed value '-1' for --seed"},
        {{"--seconds", "0"}, "malformed value '0' for --seconds"},
        {{"--seconds", "inf"}, "malformed value 'inf' for --seconds"},
        {{"--screenshot", "a.png@nan"}, "malformed value 'a.png@nan' for --screenshot"},
        {{"--screenshot", "a.png@inf"}, "malformed value 'a.png@inf' for --screenshot"},
        {{"--screenshot", "a.png@-1"}, "malformed value 'a.png@-1' for --screenshot"},
        {{"--scene", ""}, "malformed value '' for --scene"},
        {{"--ad-sandbox", ""}, "malformed value '' for --ad-sandbox"},
        {{"headless"}, "unknown argument 'headless'"},
        {{"--scene", "Menu"},
         "unknown scene 'Menu'; the scenes are Splash, Loader, LoadingScene, CharacterSelection, "
         "Game, QLM_CrossPromoStore, Empty, Showcase"},
        {{"--window", "63x720"}, "window 63x720 is smaller than the minimum 64x64"},
        {{"--window", "1280x20000"}, "window 1280x20000 is larger than the maximum 16384x16384"},
        {{"--window", "1280by720"}, "malformed value '1280by720' for --window"},
        {{"--monkey", "0"}, "malformed value '0' for --monkey"},
        {{"--autoplay", "1", "--monkey", "60"}, "--autoplay and --monkey cannot play at once"},
    };
    for (const auto& [args, error] : cases) {
        auto r = app::ParseCommandLine(args);
        // The first argument labels a failing row, so a row needs at least one.
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.error, error);
    }
}

TEST(CommandLine, TheHelpNamesEverySceneOfTheBuildOrder) {
    std::string usage = app::Usage();
    // Walks the build's own scene list, so a newly added scene fails here until the help text
    // mentions it.
    for (const std::string& scene : app::SceneNames())
        EXPECT_NE(usage.find(scene), std::string::npos) << scene;
    EXPECT_NE(usage.find("at least 64x64"), std::string::npos);
    EXPECT_NE(usage.find("--verbose"), std::string::npos);
    auto r = app::ParseCommandLine({"--scene", app::SceneNames().back(), "--verbose"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->verbose);
}

// Gives an empty string when the file cannot be opened, so callers that depend on the content have
// to check for that themselves.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CommandLine, TheReadmeNamesEverySceneOfTheBuildOrder) {
    std::string readme = Read(std::filesystem::path(DENTIST_ASSETS_DIR) / ".." / "README.md");
    // Without this stop, a README that was not found would show up as one failure per scene.
    ASSERT_FALSE(readme.empty());
    for (const std::string& scene : app::SceneNames())
        EXPECT_NE(readme.find("`" + scene + "`"), std::string::npos) << scene;
}

// Runs the executable with `args`, its console (stdout and stderr) into `console` when given.
int RunDentist(const std::string& args, std::string* console = nullptr,
               const std::string& environment = "") {
    // The process id keeps test processes running side by side from sharing a capture file. Calls
    // within one process follow each other and reuse the name, which works because each call
    // removes the file after reading it.
    auto out = std::filesystem::temp_directory_path() /
               ("dentist-cli-console-" + std::to_string(::getpid()) + ".txt");
    // The environment text comes first, so it may be a variable assignment such as
    // XDG_DATA_HOME=... or a wrapping command such as timeout. The order of the redirections
    // matters: stdout goes to the file first, then stderr follows it there.
    std::string command =
        environment + " " + std::string(DENTIST_EXE) + " " + args + " >" + out.string() + " 2>&1";
    int status = std::system(command.c_str());
    // Assigned rather than appended, so a string reused over several runs holds just the latest
    // run's output.
    if (console) *console = Read(out);
    std::filesystem::remove(out);
    // The raw status from system() packs more than the exit code and has to be unpacked. A command
    // that did not exit normally gives -1, which matches none of the codes expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh folder for one test, removed again at its end.
class CommandLineRun : public ::testing::Test {
protected:
    // GoogleTest has already set the current test when it constructs the fixture, so its name is
    // available in this initializer. Together with the process id it keeps the folders of parallel
    // tests apart.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("dentist-cli-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // Clears what an earlier process with the same id may have left behind if it ended before
        // its TearDown.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST(CommandLine, ExecutableExitsWithUsageStatusOnBadArguments) {
    EXPECT_EQ(RunDentist("--nonsense"), 2);
    EXPECT_EQ(RunDentist("--seconds abc"), 2);
    EXPECT_EQ(RunDentist("--help"), 0);
}

TEST(CommandLine, AnErrorSaysWhatIsWrongAndWhereHelpIs) {
    std::string console;
    EXPECT_EQ(RunDentist("--scene Nowhere", &console), 2);
    // Equality rather than a search, so the test also fails if anything else is printed, such as
    // start-up lines before the arguments are refused.
    EXPECT_EQ(console,
              "dentist: unknown scene 'Nowhere'; the scenes are Splash, Loader, LoadingScene, "
              "CharacterSelection, Game, QLM_CrossPromoStore, Empty, Showcase\n(dentist --help "
              "lists the options)\n");
}

TEST_F(CommandLineRun, HeadlessRunEndsAfterItsSeconds) {
    std::string console;
    EXPECT_EQ(RunDentist("--headless --seconds 10 --seed 3 --data-dir " + dir.string(), &console),
              0);
    // A run with --seconds has an end, so the note tested next must not appear.
    EXPECT_EQ(console.find("runs until stopped"), std::string::npos) << console;
}

// A headless run with nothing to end it says so once; an interrupt ends it.
TEST_F(CommandLineRun, AnOpenEndedHeadlessRunSaysItRunsUntilStopped) {
    std::string console;
    // The wrapper sends SIGINT after three seconds. The exit status is ignored because timeout
    // reports its own code when the time runs out.
    RunDentist("--headless --data-dir " + dir.string(), &console, "timeout -s INT 3");
    const std::string note =
        "dentist: no --seconds, --autoplay or --monkey: this runs until "
        "stopped (Ctrl+C)\n";
    // Has to hold before the next comparison: for a missing note, find and rfind would both return
    // npos and count as equal.
    ASSERT_NE(console.find(note), std::string::npos) << console;
    // The first and last occurrence are at the same position, so the note was printed exactly
    // once.
    EXPECT_EQ(console.find(note), console.rfind(note));
}

TEST(CommandLine, VersionPrintsTheOneVersion) {
    std::string console;
    EXPECT_EQ(RunDentist("--version", &console), 0);
    EXPECT_EQ(console, std::string("dentist ") + DENTIST_VERSION + "\n");
}

// An executable with no assets beside it stops with a line saying where it looked and how to
// name them.
TEST_F(CommandLineRun, AMissingAssetFolderIsNamedAndTheRunStops) {
    std::string console;
    // The folder exists but is empty. The arguments themselves are well formed, so the status is 1
    // and not the 2 of a usage error.
    EXPECT_EQ(RunDentist("--headless --seconds 1 --assets " + dir.string(), &console), 1);
    EXPECT_NE(console.find("ERROR dentist: --assets " + dir.string() + " holds no game assets"),
              std::string::npos)
        << console;
}

// The console shows where things are and each scene; the log file keeps every line.
TEST_F(CommandLineRun, ConsoleShowsTheFewLinesAndTheLogFileEverything) {
    std::string console;
    std::string args = "--headless --seconds 6 --seed 3 --data-dir " + dir.string();
    ASSERT_EQ(RunDentist(args, &console), 0) << console;
    std::string log = (dir / "dentist.log").string();
    for (const std::string& line :
         {"dentist: the full log is in " + log + "\n",
          "dentist: progress is saved in " + dir.string() + "\n",
          std::string("dentist: headless, game view 1280x720\n"),
          std::string("Scene loaded: Splash\n"), std::string("Scene loaded: Loader\n")})
        EXPECT_NE(console.find(line), std::string::npos) << line << "in:\n" << console;
    // The log file puts a level before each message and the console leaves it out: "INFO Scene
    // loaded: Loader" in the file is "Scene loaded: Loader" on the console.
    EXPECT_EQ(console.find("INFO "), std::string::npos) << console;
    std::string full = Read(log);
    EXPECT_NE(full.find("INFO Scene loaded: Loader"), std::string::npos) << full;
    EXPECT_NE(full.find("INFO [FirebaseManager."), std::string::npos) << "the framework's lines";

    // Repeats the run in the same data folder, so it tests two things: --verbose brings the
    // framework's INFO lines to the console, and the log is started over.
    ASSERT_EQ(RunDentist(args + " --verbose", &console), 0);
    EXPECT_NE(console.find("INFO [FirebaseManager."), std::string::npos) << console;
    full = Read(log);
    // Had the second run appended to the log, Splash would appear twice and the two positions
    // would differ.
    EXPECT_EQ(full.find("Scene loaded: Splash"), full.rfind("Scene loaded: Splash"))
        << "each run starts the default log afresh";
}

// Progress saved under the framework's old folder name moves to the publisher's folder once.
TEST_F(CommandLineRun, OldSavesMoveToThePublishersFolderOnce) {
    auto old = dir / "Quillomar" / "Dentist";
    // The executable is a separate process and sees only what is on disk, so the value is saved
    // and the store closed before it starts.
    engine::Prefs::Open(old);
    engine::Prefs::SetInt(game::DataAcces::SESSION_COUNT, 7);
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();
    // No --data-dir is passed in this test, so the executable picks its default folder, which this
    // variable places inside the test's own.
    std::string environment = "XDG_DATA_HOME=" + dir.string();
    std::string console;
    auto folder = dir / "Orbeno" / "Dentist";
    ASSERT_EQ(RunDentist("--headless --seconds 4", &console, environment), 0) << console;
    EXPECT_NE(console.find("dentist: moved the saved progress from " + old.string() + " to " +
                           folder.string()),
              std::string::npos)
        << console;
    // Checks the parent and not just the Dentist folder in it, so the move may not leave an empty
    // Quillomar behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "Quillomar"));
    engine::Prefs::Open(folder);
    // The 7 stored above plus the one session of the run just made gives 8; a run that had ignored
    // the old saves would not continue from 7.
    EXPECT_EQ(game::DataAcces::GeSessionCount(), 8) << "the old saves were read and counted on";
    engine::Prefs::Close();

    // By now the old folder is gone and the new one holds the progress, so this run has nothing to
    // move and only names where it saves.
    ASSERT_EQ(RunDentist("--headless --seconds 1", &console, environment), 0);
    EXPECT_EQ(console.find("moved"), std::string::npos) << "said once";
    EXPECT_NE(console.find("dentist: progress is saved in " + folder.string()), std::string::npos)
        << console;
}

}  // namespace
