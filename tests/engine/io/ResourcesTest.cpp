/*
 * Checks how asset names turn into files, text and JSON, using a small folder tree built anew for
 * each test. The fixture points the process-wide Resources root at that tree and adds a memory log
 * sink, then puts both back, so these tests cannot share a process with others running at the same
 * time. Failures show as an empty result and a logged warning.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Resources.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An assets folder with a secret file beside it, which no asset name may reach.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        base_ = fs::temp_directory_path() /
                ("resources-test-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
        root_ = base_ / "assets";
        Write(base_ / "secret.txt", "secret");
        // Mixed line ends and UTF-8 bytes would show up a conversion on reading.
        Write(root_ / "text/Texts.csv", "Key,Es\r\nHola,\xC2\xA1Hola!\n");
        // Two dots inside a longer name are no step upwards, so this one must stay reachable.
        Write(root_ / "text/..Notes..old.txt", "");
        Write(root_ / "config/Ads.json", R"({"banner": true, "delay": 2.5})");
        Write(root_ / "config/Broken.json", R"({"banner": tru)");
        Write(root_ / "plain", "as given");
        Write(root_ / "plain.txt", "with extension");
        fs::create_directories(root_ / "sprites/Tooth");
        Write(root_ / "sprites/Tooth.svg", "<svg/>");
        Write(root_ / "sprites/Tooth.png", "png");
        previousRoot_ = Resources::Root();
        Resources::SetRoot(root_);
        Log::AddSink(log_);
    }
    void TearDown() override {
        Log::RemoveSink(log_);
        Resources::SetRoot(previousRoot_);
        fs::remove_all(base_);
    }
    // Binary mode keeps the line ends as given, and the temporary stream closes the file before
    // the next statement reads it.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    size_t Warnings() const { return log_->texts(LogLevel::Warning).size(); }

    fs::path base_, root_, previousRoot_;
    std::shared_ptr<MemorySink> log_ = std::make_shared<MemorySink>();
};

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheAssetsFolder) {
    // With an extension added, "../secret" would hit the real secret file. The last name holds a
    // NUL, at which C file calls would stop and open text/Texts.csv.
    const std::string names[] = {
        "../secret",
        "../secret.txt",
        "text/../../secret.txt",
        "..",
        "text/..",
        (base_ / "secret.txt").string(),
        "/secret.txt",
        "..\\secret.txt",
        "text\\..\\..\\secret",
        "",
        std::string("text/Texts.csv") + '\0' + ".txt",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log_->Clear();
        EXPECT_FALSE(Resources::Resolve(name, {".txt", ".csv"}));
        EXPECT_FALSE(Resources::LoadText(name, {".txt"}));
        EXPECT_FALSE(Resources::LoadJson(name));
        // One refusal for each of the three calls, so a loader must not log the same name twice.
        EXPECT_EQ(log_->Count("[Resources] refused asset name"), 3u);
    }
}

TEST_F(ResourcesTest, ResolvesTheNameAsGivenThenEachExtensionInTurn) {
    struct Case {
        std::string name;
        // The list only points at its elements; the braces that initialise the cases array keep
        // them alive as long as the array.
        std::initializer_list<std::string_view> extensions;
        fs::path expected;
    };
    const Case cases[] = {
        {"text/Texts", {".csv"}, "text/Texts.csv"},
        {"text/Texts.csv", {}, "text/Texts.csv"},
        {"text/..Notes..old", {".txt"}, "text/..Notes..old.txt"},
        {"./text/Texts", {".json", ".csv"}, "./text/Texts.csv"},
        {"plain", {".txt"}, "plain"},
        // The folder of the same name is passed over.
        {"sprites/Tooth", {".png", ".svg"}, "sprites/Tooth.png"},
        {"sprites/Tooth", {".svg", ".png"}, "sprites/Tooth.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Paths compare by spelling, so the "./" case also shows that the name is joined on
        // without being tidied.
        EXPECT_EQ(Resources::Resolve(c.name, c.extensions), root_ / c.expected);
    }
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(ResourcesTest, NameThatResolvesToNothingGivesNoneAndAWarning) {
    // Extensions are added, not swapped: "plain.csv" does not fall back to "plain".
    const std::string names[] = {"text/Nope", "text", "sprites/Tooth", "plain.csv"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log_->Clear();
        EXPECT_FALSE(Resources::Resolve(name, {".csv"}));
        EXPECT_TRUE(log_->Contains("[Resources] no asset named \"" + name + "\""));
    }
}

TEST_F(ResourcesTest, LoadTextGivesTheBytesAsStored) {
    EXPECT_EQ(Resources::LoadText("text/Texts", {".csv"}), "Key,Es\r\nHola,\xC2\xA1Hola!\n");
    // An empty file gives an empty string, which differs from none.
    EXPECT_EQ(Resources::LoadText("text/..Notes..old.txt"), "");
    EXPECT_EQ(Resources::LoadText("plain", {".txt"}), "as given");
    EXPECT_FALSE(Resources::LoadText("text/Nope"));
}

TEST_F(ResourcesTest, LoadJsonParsesDocumentsAndRefusesBrokenOnes) {
    auto ads = Resources::LoadJson("config/Ads");
    ASSERT_TRUE(ads);
    EXPECT_EQ((*ads)["banner"], true);
    EXPECT_EQ((*ads)["delay"], 2.5);
    // Must come before the broken document, which adds a warning of its own.
    EXPECT_EQ(Warnings(), 0u);

    EXPECT_FALSE(Resources::LoadJson("config/Broken"));
    EXPECT_TRUE(log_->Contains("[Resources] \"config/Broken\" is not valid JSON"));
    EXPECT_FALSE(Resources::LoadJson("config/Nope"));
    EXPECT_TRUE(log_->Contains("[Resources] no asset named \"config/Nope\""));
}

}  // namespace
}  // namespace engine
