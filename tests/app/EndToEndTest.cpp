#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/menu/DataAcces.h"
#include "game/session/PatientArt.h"

namespace fs = std::filesystem;
using game::DataAcces;

namespace {

// Runs the real executable headless in a fresh data folder, as a person would.
class EndToEnd : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("dentist-e2e-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string output;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        engine::Prefs::Close();
        fs::remove_all(dir);
    }
    int Autoplay(int treatments, int seed) {
        std::string command =
            std::string(DENTIST_EXE) + " --headless --autoplay " + std::to_string(treatments) +
            " --seed " + std::to_string(seed) + " --data-dir " + dir.string() + " --log " +
            (dir / "log.txt").string() + " 2>/dev/null > " + (dir / "out.txt").string();
        int status = std::system(command.c_str());
        output = Read(dir / "out.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> LogLines(const std::string& prefix) {
        std::vector<std::string> lines;
        std::istringstream log(Read(dir / "log.txt"));
        for (std::string line; std::getline(log, line);)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }
};

TEST_F(EndToEnd, ThreeTreatmentsFromTheSplashLeaveTheRightTraces) {
    ASSERT_EQ(Autoplay(3, 4), 0) << output;
    EXPECT_NE(output.find("Autoplay: 3 treatments"), std::string::npos) << output;

    // The log: every treatment walks the stages in order, and nothing went wrong.
    EXPECT_TRUE(LogLines("ERROR").empty()) << LogLines("ERROR").front();
    // What is made during play (the balloons) comes with its scene data too.
    auto unwired = LogLines("WARN Missing scene data");
    EXPECT_TRUE(unwired.empty()) << unwired.front();
    const std::string stageLine = "INFO GameState Over: ";
    std::vector<std::string> stages;
    for (const auto& line : LogLines(stageLine)) stages.push_back(line.substr(stageLine.size()));
    const std::vector<std::string> order{"Intro",  "Candies",  "Tongs",  "Wash",
                                         "broken", "Cavities", "Filling"};
    size_t next = 0;
    int treatments = 0;
    for (const auto& stage : stages) {
        if (stage == "Wash" && next > 0 && order[next - 1] == "Wash") continue;  // both tools
        ASSERT_LT(next, order.size());
        EXPECT_EQ(stage, order[next]) << "treatment " << treatments + 1;
        if (++next == order.size()) next = 0, ++treatments;
    }
    EXPECT_EQ(treatments, 3);

    // The analytics sink: one patient choice per treatment, the ids the menu logged.
    const std::string choiceLine = "INFO CHARACTER SELECTED == ";
    std::vector<std::string> chosen, sent;
    for (const auto& line : LogLines(choiceLine)) chosen.push_back(line.substr(choiceLine.size()));
    std::istringstream events(Read(dir / "analytics.jsonl"));
    for (std::string line; std::getline(events, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["name"] == "CharacterSelected")
            sent.push_back(event["params"][0]["value"].get<std::string>());
    }
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent, chosen);

    // The saved data.
    engine::Prefs::Open(dir);
    EXPECT_EQ(DataAcces::GeSessionCount(), 1);
    EXPECT_TRUE(DataAcces::GetSoundEnabled());
    EXPECT_TRUE(DataAcces::GetMusicEnabled());
    EXPECT_TRUE(DataAcces::ComesFromGameFinish());
    // Three treated leave more untreated patients than the menu's three slots: no reset yet, and
    // the map holds every patient with the three chosen ones treated.
    EXPECT_EQ(std::set<std::string>(chosen.begin(), chosen.end()).size(), 3u)
        << "only untreated patients are offered";
    nlohmann::json expected;
    for (int id = 0; id < game::PatientArt::kCount; ++id) expected[std::to_string(id)] = false;
    for (const auto& id : chosen) expected[id] = true;
    EXPECT_EQ(nlohmann::json::parse(engine::Prefs::GetString(DataAcces::CHARACTERS_LIST)),
              expected);
}

TEST_F(EndToEnd, OtherSeedsPlayThroughToo) {
    for (int seed : {21, 22, 23}) {
        EXPECT_EQ(Autoplay(1, seed), 0) << "seed " << seed << ": " << output;
        EXPECT_TRUE(LogLines("ERROR").empty()) << "seed " << seed;
    }
}

TEST_F(EndToEnd, ACorruptPrefsFileIsSetAsideAndTheGamePlays) {
    std::ofstream(dir / "prefs.txt") << "prefs 1\nint\tbroken";
    ASSERT_EQ(Autoplay(1, 5), 0) << output;
    auto errors = LogLines("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[Prefs]"), std::string::npos) << errors[0];
    bool setAside = false;
    for (const auto& entry : fs::directory_iterator(dir))
        setAside |= entry.path().filename().string().rfind("prefs.txt.corrupt-", 0) == 0;
    EXPECT_TRUE(setAside);
    engine::Prefs::Open(dir);
    EXPECT_EQ(DataAcces::GeSessionCount(), 1) << "a fresh count after the broken file";
}

}  // namespace
