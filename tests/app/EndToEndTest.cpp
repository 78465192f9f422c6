#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Prefs.h"
#include "framework/parental/AgeVerification.h"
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
    int Run(const std::string& options) {
        std::string command = std::string(DENTIST_EXE) + " --headless --data-dir " + dir.string() +
                              " --log " + (dir / "log.txt").string() + " " + options +
                              " 2>/dev/null > " + (dir / "out.txt").string();
        int status = std::system(command.c_str());
        output = Read(dir / "out.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Autoplay(int treatments, int seed, const std::string& options = "") {
        return Run("--autoplay " + std::to_string(treatments) + " --seed " + std::to_string(seed) +
                   " " + options);
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The ad SDK's trace, one JSON object a line.
    std::vector<nlohmann::json> AdTrace() {
        std::vector<nlohmann::json> events;
        std::istringstream trace(Read(dir / "ads.jsonl"));
        for (std::string line; std::getline(trace, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
    // The formats anything asked a network for.
    static std::set<std::string> Requested(const std::vector<nlohmann::json>& trace) {
        std::set<std::string> formats;
        for (const auto& event : trace)
            if (event["event"] == "request") formats.insert(event["format"].get<std::string>());
        return formats;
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
    EXPECT_FALSE(DataAcces::ComesFromGameFinish()) << "the menu counted the last game";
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

// The main thread really hangs for 6 s in the menu: the watchdog reports it once, analytics gets
// one "ANR" event with the count, and the count is saved.
TEST_F(EndToEnd, AStalledMainThreadIsCaughtOnceAndCounted) {
    std::ofstream(dir / "stall.txt") << "4 stall 6\n";
    ASSERT_EQ(Run("--seed 1 --seconds 7 --script " + (dir / "stall.txt").string()), 0) << output;
    std::vector<nlohmann::json> anr;
    std::istringstream events(Read(dir / "analytics.jsonl"));
    for (std::string line; std::getline(events, line);)
        if (auto event = nlohmann::json::parse(line); event["name"] == "ANR") anr.push_back(event);
    ASSERT_EQ(anr.size(), 1u);
    EXPECT_EQ(anr[0]["params"][0]["name"], "count");
    EXPECT_EQ(anr[0]["params"][0]["value"], "1");
    auto reports = LogLines("WARN [ANR tracker]: ");
    ASSERT_EQ(reports.size(), 1u);
    // The whole stall, to the watchdog's 0.1 s look.
    size_t at = reports[0].find("no frame for ");
    ASSERT_NE(at, std::string::npos) << reports[0];
    EXPECT_NEAR(std::stod(reports[0].substr(at + 13)), 6, 0.25) << reports[0];
    EXPECT_NE(reports[0].find("in scene CharacterSelection"), std::string::npos) << reports[0];
    engine::Prefs::Open(dir);
    EXPECT_EQ(engine::Prefs::GetInt("bKqdyq7u5zITYibD"), 1);
}

// A child who never notices the suction tool: the last stage ends with the mouth full of water,
// and the tool's own call at the end is what shows the way out.
TEST_F(EndToEnd, APlayerWhoDrainsOnlyWhenCalledStillFinishes) {
    ASSERT_EQ(Autoplay(1, 4, "--late-drain"), 0) << output;
    EXPECT_NE(output.find("Autoplay: 1 treatments"), std::string::npos) << output;
    EXPECT_EQ(LogLines("INFO Autoplay: the suction tool called at the end").size(), 1u)
        << "this mouth leaves the water high at the end";
    EXPECT_TRUE(LogLines("ERROR").empty());
}

TEST_F(EndToEnd, OtherSeedsPlayThroughToo) {
    for (int seed : {21, 22, 23}) {
        EXPECT_EQ(Autoplay(1, seed), 0) << "seed " << seed << ": " << output;
        EXPECT_TRUE(LogLines("ERROR").empty()) << "seed " << seed;
    }
}

// The mix report of a whole treatment: the output never reaches full scale, and the music is
// heard under the voice (no more than 16 dB below it, and below it).
TEST_F(EndToEnd, AWholeTreatmentNeverClipsAndTheMusicSitsUnderTheVoice) {
    ASSERT_EQ(Autoplay(1, 4, "--mix-report"), 0) << output;
    output = Read(dir / "log.txt");
    auto level = [&](const std::string& group, const char* what) {
        size_t line = output.find("mix " + group + ": ");
        size_t at = output.find(what, line);
        return line == std::string::npos || at == std::string::npos
                   ? 0.0
                   : std::stod(output.substr(at + std::string(what).size()));
    };
    EXPECT_LT(level("output", "peak "), 0) << output;
    double music = level("Theme", "RMS "), voice = level("Voice", "RMS ");
    EXPECT_LT(music, voice - 6) << output;
    EXPECT_GT(music, voice - 16) << output;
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

// A session ends by the desktop's hang-up as by an interrupt or a termination: quitting and
// saving, never cut off.
TEST_F(EndToEnd, EachWayOfBeingAskedToStopQuitsAndSaves) {
    for (int sig : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fs::remove(dir / "log.txt");
        pid_t pid = ::fork();
        if (pid == 0) {
            std::string log = (dir / "log.txt").string(), data = dir.string();
            ::execl(DENTIST_EXE, DENTIST_EXE, "--headless", "--seconds", "100000", "--data-dir",
                    data.c_str(), "--log", log.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(pid, 0);
        for (int i = 0; i < 600 && Read(dir / "log.txt").find("Scene loaded: CharacterSelection") ==
                                       std::string::npos;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(pid, sig);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        std::string log = Read(dir / "log.txt");
        size_t asked = log.find("dentist: asked to stop; saving");
        ASSERT_NE(asked, std::string::npos)
            << log.substr(log.size() - std::min<size_t>(log.size(), 500));
        EXPECT_NE(log.find("[DataSaver] Preferences saved", asked), std::string::npos);
    }
}

// Every request carries the configuration of a children's app and asks for non-personalised ads;
// no app-open ad ever shows.
void ExpectChildDirectedRequests(const std::vector<nlohmann::json>& trace) {
    int requests = 0;
    for (const auto& event : trace) {
        EXPECT_FALSE(event.value("format", "") == "appOpen" && event["event"] == "show");
        if (event["event"] != "request") continue;
        ++requests;
        EXPECT_EQ(event["configuration"]["childDirected"], "True") << event.dump();
        EXPECT_EQ(event["configuration"]["rating"], "G") << event.dump();
        EXPECT_EQ(event["extras"]["npa"], "1") << event.dump();
    }
    EXPECT_GT(requests, 0);
}

// A banner in each treatment; an interstitial in the menu after the first, closed by its close
// button and never clicked; the first minute, the whole of the first treatment's start, free of
// ads.
TEST_F(EndToEnd, TwoTreatmentsShowABannerEachAndAnInterstitialInTheMenuBetween) {
    // A seed whose first treatment outlasts the first minute, so that it gets a banner too.
    ASSERT_EQ(Autoplay(2, 5), 0) << output;
    EXPECT_TRUE(LogLines("ERROR").empty()) << LogLines("ERROR").front();
    auto trace = AdTrace();
    ExpectChildDirectedRequests(trace);
    EXPECT_EQ(Requested(trace), (std::set<std::string>{"banner", "interstitial"}))
        << "only what a screen shows";
    // The banner shows and goes once per treatment; the interstitial comes between the two.
    std::string sequence;
    for (const auto& event : trace) {
        std::string format = event.value("format", ""), kind = event["event"];
        if (format == "banner" && (kind == "show" || kind == "destroy"))
            sequence += kind == "show" ? "B" : "b";
        if (format == "interstitial" && (kind == "opened" || kind == "closed" || kind == "clicked"))
            sequence += kind == "opened" ? "I" : kind == "closed" ? "i" : "!";
    }
    EXPECT_EQ(sequence.substr(0, 6), "BbIiBb") << sequence;
    EXPECT_EQ(sequence.find('!'), std::string::npos) << "the autoplay never taps an ad's body";
    // The first treatment began in the minute without ads.
    auto log = Read(dir / "log.txt");
    EXPECT_LT(log.find("Can show ad in menu = False"), log.find("HIGH_CPM phase started"));
}

// With every load failing the game plays on, and each format waits longer between its tries.
TEST_F(EndToEnd, WithEveryAdLoadFailingTheGamePlaysOnAndTheLoadsBackOff) {
    ASSERT_EQ(Autoplay(2, 4, "--ad-sandbox config/ads/always-fail"), 0) << output;
    EXPECT_TRUE(LogLines("ERROR").empty()) << LogLines("ERROR").front();
    auto trace = AdTrace();
    ExpectChildDirectedRequests(trace);
    std::vector<double> delays;
    const std::string retry = "Next load attempt in ";
    auto log = Read(dir / "log.txt");
    for (size_t at = log.find("[INTERSTITIAL.OnLoadFailedEvent]"); at != std::string::npos;
         at = log.find("[INTERSTITIAL.OnLoadFailedEvent]", at + 1)) {
        size_t next = log.find(retry, at);
        ASSERT_NE(next, std::string::npos);
        delays.push_back(std::stod(log.substr(next + retry.size())));
    }
    ASSERT_GE(delays.size(), 5u);
    EXPECT_EQ(std::vector<double>(delays.begin(), delays.begin() + 5),
              (std::vector<double>{2, 4, 8, 16, 32}));
    int impressions = 0;
    for (const auto& event : trace) impressions += event["event"] == "impression";
    EXPECT_EQ(impressions, 0) << "nothing filled, nothing seen";
}

// In a regulated region the first start asks a parent, who allows ads; the answer is kept, so
// the second start does not ask again.
TEST_F(EndToEnd, TheConsentFormAsksOnTheFirstStartOnly) {
    const std::string device = "--device config/devices/regulated-region";
    ASSERT_EQ(Autoplay(1, 4, device), 0) << output;
    EXPECT_EQ(LogLines("INFO [AdsManager] ConsentStatus = ").front(),
              "INFO [AdsManager] ConsentStatus = Required");
    EXPECT_EQ(LogLines("INFO [Consent] the parent allowed ads").size(), 1u);
    EXPECT_EQ(LogLines("INFO [Analytics] consent AdPersonalization: granted").size(), 0u);
    ExpectChildDirectedRequests(AdTrace());

    fs::remove(dir / "log.txt");
    ASSERT_EQ(Autoplay(1, 5, device), 0) << output;
    EXPECT_EQ(LogLines("INFO [AdsManager] ConsentStatus = ").front(),
              "INFO [AdsManager] ConsentStatus = Obtained");
    EXPECT_TRUE(LogLines("INFO [Consent] the parent").empty()) << "not asked again";
    EXPECT_EQ(LogLines("INFO [ConsentManager.Initialize]: PASS").size(), 1u);
}

// In a regulated region without a parent's yes: with no answer to be had (a publisher's
// misconfiguration) the ads start for a user under the age of consent, sharing limited and
// nothing granted; after a refusal kept from an earlier start nothing is requested, and the
// refusal is an answer, not an error to retry.
TEST_F(EndToEnd, WithoutAParentsYesNothingIsGrantedAndDataSharingIsLimited) {
    struct Case {
        const char* name;
        std::string options;
        bool refusedEarlier, adsStart;
    };
    const Case cases[] = {
        {"no answer", "--ad-sandbox config/ads/consent-error-3", false, true},
        {"refused", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.refusedEarlier) std::ofstream(dir / "consent.json") << R"({"adsAllowed":false})";
        ASSERT_EQ(Autoplay(1, 4, "--device config/devices/regulated-region " + c.options), 0)
            << output;
        auto trace = AdTrace();
        int requests = 0;
        for (const auto& event : trace) {
            if (event["event"] != "request") continue;
            ++requests;
            EXPECT_EQ(event["configuration"]["underAge"], "True") << event.dump();
        }
        EXPECT_EQ(requests > 0, c.adsStart);
        EXPECT_TRUE(LogLines("INFO [Analytics] consent AdStorage: granted").empty());
        EXPECT_TRUE(LogLines("INFO [Analytics] consent AdUserData: granted").empty());
        auto attribution = Read(dir / "attribution.jsonl");
        EXPECT_NE(attribution.find(R"("type":"limit_data_sharing","limit":true)"),
                  std::string::npos)
            << attribution;
        EXPECT_EQ(attribution.find(R"("limit":false)"), std::string::npos) << attribution;
        EXPECT_TRUE(LogLines("ERROR [ConsentManager").empty());
        EXPECT_TRUE(LogLines("INFO [ConsentManager.Initialize]: RETRY").empty());
        EXPECT_EQ(LogLines("INFO [ConsentManager.ConsentAnswered] ads are not allowed").size(),
                  c.refusedEarlier ? 1u : 0u);
    }
}

// A grown-up at the keyboard: the lock button, a child's year (shaken off), a right one, then
// the privacy policy. That one address, and nothing else, leaves the app.
TEST_F(EndToEnd, TheParentsAreaOpensThePrivacyPolicyAfterTheAgeCheck) {
    // The pad's keys on a 1280x720 view: 0-4 on the upper row, 5-9 on the lower.
    auto key = [](char digit) {
        int d = digit - '0';
        return std::to_string(640 + (d % 5 - 2) * 142) + " " + std::to_string(d < 5 ? 390 : 520);
    };
    std::ostringstream script;
    double t = 6;
    auto tap = [&](const std::string& at) {
        script << t << " down " << at << "\n" << t + 0.1 << " up " << at << "\n";
        t += 0.4;
    };
    tap("85 635");  // the lock, bottom left
    t += 1;
    auto thisYear = Quillomar::AgeVerification::LocalCalendarYear();
    for (char digit : std::to_string(thisYear - 10)) tap(key(digit));
    t += 1;
    for (char digit : std::to_string(thisYear - 40)) tap(key(digit));
    t += 1;
    tap("640 368");  // the privacy policy, the middle one of the five links
    std::ofstream(dir / "parent.script") << script.str();
    ASSERT_EQ(Run("--seed 1 --seconds " + std::to_string(int(t) + 2) + " --script " +
                  (dir / "parent.script").string()),
              0);
    std::istringstream opened(Read(dir / "opened_links.jsonl"));
    std::vector<std::string> addresses;
    for (std::string line; std::getline(opened, line);)
        addresses.push_back(nlohmann::json::parse(line)["address"].get<std::string>());
    EXPECT_EQ(addresses, std::vector<std::string>{"https://www.orbeno.example/privacy"});
}

// A small child taps at random for two minutes from the splash: nothing leaves the app, nothing
// goes wrong, the promotion store (behind the age check) keeps almost none of its time, and the
// report says so on the console and in the data folder.
TEST_F(EndToEnd, AMonkeyAtTheKeyboardOpensNoAddressAndIsNeverStuck) {
    EXPECT_EQ(Run("--monkey 120 --seed 3"), 0) << output;
    EXPECT_NE(output.find("Monkey: 120 s"), std::string::npos) << output;
    auto report = nlohmann::json::parse(Read(dir / "monkey_report.json"));
    EXPECT_TRUE(report["passed"].get<bool>());
    EXPECT_EQ(report["addresses_without_age_check"], 0);
    EXPECT_EQ(report["errors_logged"], 0);
    EXPECT_LE(report["longest_seconds_without_possible_progress"].get<double>(), 60);
    auto scenes = report["scenes_visited"].get<std::set<std::string>>();
    EXPECT_TRUE(scenes.contains("CharacterSelection") && scenes.contains("Game"));
    EXPECT_GT(report["gestures"].get<int>(), 30);
    auto seconds = report["seconds_in_scene"].get<std::map<std::string, double>>();
    double total = 0;
    for (const auto& [scene, time] : seconds) total += time;
    ASSERT_GT(total, 100);
    EXPECT_LT(seconds["QLM_CrossPromoStore"] / total, 0.02) << report.dump(2);
    EXPECT_GT(seconds["Game"], 0);
}

}  // namespace

namespace {

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The "ad_impression" events' parameters by name, in order.
std::vector<std::map<std::string, nlohmann::json>> Impressions(const std::string& analytics) {
    std::vector<std::map<std::string, nlohmann::json>> found;
    for (const auto& event : JsonLines(analytics)) {
        if (event["name"] != "ad_impression") continue;
        auto& params = found.emplace_back();
        for (const auto& p : event["params"]) params[p["name"]] = p["value"];
    }
    return found;
}

std::vector<nlohmann::json> Revenues(const std::string& attribution) {
    std::vector<nlohmann::json> found;
    for (const auto& line : JsonLines(attribution))
        if (line["type"] == "ad_revenue") found.push_back(line);
    return found;
}

}  // namespace

// Every paid impression reaches analytics with its value and currency, and attribution with the
// same revenue, one for one.
TEST_F(EndToEnd, PaidImpressionsReachAnalyticsAndAttributionAlike) {
    ASSERT_EQ(Autoplay(2, 4), 0) << output;
    auto impressions = Impressions(Read(dir / "analytics.jsonl"));
    auto revenues = Revenues(Read(dir / "attribution.jsonl"));
    ASSERT_GE(impressions.size(), 3u) << "two banners and an interstitial";
    ASSERT_EQ(impressions.size(), revenues.size());
    for (size_t i = 0; i < impressions.size(); ++i) {
        auto& event = impressions[i];
        EXPECT_EQ(event["ad_platform"], "Admob");
        EXPECT_EQ(event["currency"], "USD");
        EXPECT_GT(event["value"].get<double>(), 0);
        EXPECT_EQ(revenues[i]["currency"], event["currency"]);
        EXPECT_DOUBLE_EQ(revenues[i]["revenue"].get<double>(), event["value"].get<double>());
        EXPECT_EQ(revenues[i]["ad_type"], event["ad_type"]);
    }
}

// In region RUSSIA the banners and interstitials come through the mediation SDK, child-directed,
// and nothing asks for a format no screen shows.
TEST_F(EndToEnd, TheRussianRegionLoadsThroughTheMediationSdk) {
    ASSERT_EQ(Autoplay(2, 4, "--device config/devices/region-ru"), 0) << output;
    std::set<std::string> mediated;
    bool childDirected = false;
    for (const auto& event : AdTrace()) {
        if (event["network"] != "LEVELPLAY") continue;
        if (event["event"] == "meta_data" && event["key"] == "is_child_directed")
            childDirected = event["value"] == "true";
        if (event["event"] == "loaded") mediated.insert(event["format"].get<std::string>());
    }
    EXPECT_TRUE(childDirected);
    EXPECT_EQ(mediated, (std::set<std::string>{"banner", "interstitial"}));
    EXPECT_EQ(Requested(AdTrace()), (std::set<std::string>{"banner", "interstitial"}));
    auto impressions = Impressions(Read(dir / "analytics.jsonl"));
    ASSERT_FALSE(impressions.empty());
    for (auto& event : impressions) EXPECT_EQ(event["ad_platform"], "IronSource");
    EXPECT_EQ(impressions.size(), Revenues(Read(dir / "attribution.jsonl")).size());
}

// A remote schedule that asks for the rating after the first game: the invitation comes up on
// the return to the menu, is reported with its moment, and the autoplay closes it unanswered.
TEST_F(EndToEnd, TheRemoteScheduleShowsTheRatingInvitationAfterTheFirstGame) {
    std::ofstream(dir / "remote.json") << R"({"popups": {"popups": [{"name": "rate_us",
        "anyConditions": [{"game_moment": "game_finish", "games_played": 1}]}]}})";
    ASSERT_EQ(Autoplay(1, 4, "--remote-config " + (dir / "remote.json").string()), 0) << output;

    std::vector<nlohmann::json> shown;
    std::istringstream analytics(Read(dir / "analytics.jsonl"));
    for (std::string line; std::getline(analytics, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["name"] == "remote_popup_shown") shown.push_back(event["params"]);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0][0]["name"], "id");
    EXPECT_EQ(shown[0][0]["value"], "rate_us");
    EXPECT_EQ(shown[0][1]["name"], "moment");
    EXPECT_EQ(shown[0][1]["value"], "game_finish");
    EXPECT_EQ(LogLines("INFO Autoplay: closing the popup RatePopup without answering").size(), 1u);
    EXPECT_EQ(LogLines("INFO [Popup.Close] name = RatePopup").size(), 1u);
    engine::Prefs::Open(dir);
    EXPECT_EQ(engine::Prefs::GetInt("RateShown", 0), 0) << "closed, not answered";
    EXPECT_EQ(engine::Prefs::GetInt("yJtjCbD7d1VkOyZ9", 0), 1) << "one game counted";
    EXPECT_EQ(engine::Prefs::GetInt("F9u8w09oQntzBITU", 0), 1) << "one session counted";
}

namespace {

// What would tell this device or this family apart: identifier and location keys, and this
// machine's own names.
struct PrivacyCheck {
    std::set<std::string> forbiddenKeys{"device_id",     "deviceid",  "advertising_id",
                                        "advertisingid", "adid",      "idfa",
                                        "idfv",          "gaid",      "android_id",
                                        "imei",          "mac",       "serial",
                                        "latitude",      "longitude", "lat",
                                        "lon",           "location",  "ip",
                                        "user_id",       "userid"};
    std::vector<std::string> machineNames;
    std::vector<std::string> findings;

    PrivacyCheck() {
        for (const char* file : {"/etc/machine-id", "/etc/hostname"}) {
            std::ifstream in(file);
            std::string name;
            if (std::getline(in, name) && name.size() >= 4) machineNames.push_back(name);
        }
        if (const char* user = std::getenv("USER"); user && std::string(user).size() >= 4)
            machineNames.push_back(user);
    }
    static std::string Lower(std::string text) {
        for (char& c : text) c = char(std::tolower((unsigned char)c));
        return text;
    }
    void Walk(const nlohmann::json& value, const std::string& where) {
        if (value.is_object()) {
            for (auto& [key, inner] : value.items()) {
                if (forbiddenKeys.count(Lower(key))) findings.push_back(where + ": key " + key);
                Walk(inner, where);
            }
            // A parameter list: {"name": ..., "value": ...}.
            if (value.contains("name") && value["name"].is_string() &&
                forbiddenKeys.count(Lower(value["name"].get<std::string>())))
                findings.push_back(where + ": parameter " + value["name"].get<std::string>());
        } else if (value.is_array()) {
            for (const auto& inner : value) Walk(inner, where);
        } else if (value.is_string()) {
            for (const auto& name : machineNames)
                if (value.get<std::string>().find(name) != std::string::npos)
                    findings.push_back(where + ": this machine's name in " + value.dump());
        }
    }
    void Lines(const std::string& text, const std::string& where) {
        for (const auto& line : JsonLines(text)) Walk(line, where);
    }
};

}  // namespace

// Every event, attribution record and ad request that the careful player and the random one
// cause carries nothing that identifies the device, the child or where they are.
TEST_F(EndToEnd, NothingSentIdentifiesTheDeviceOrTheChild) {
    ASSERT_EQ(Autoplay(2, 3), 0) << output;
    fs::path monkeyRun = dir / "monkey";
    fs::create_directories(monkeyRun);
    ASSERT_EQ(std::system((std::string(DENTIST_EXE) + " --headless --monkey 300 --seed 2" +
                           " --data-dir " + monkeyRun.string() + " > /dev/null 2>&1")
                              .c_str()),
              0);
    PrivacyCheck check;
    size_t files = 0;
    for (const fs::path& folder : {dir, monkeyRun})
        for (const char* name : {"analytics.jsonl", "attribution.jsonl", "ads.jsonl"})
            if (fs::exists(folder / name)) {
                check.Lines(Read(folder / name), name);
                ++files;
            }
    EXPECT_GE(files, 5u) << "both runs left their traces";
    EXPECT_TRUE(check.findings.empty()) << check.findings.front();
}
