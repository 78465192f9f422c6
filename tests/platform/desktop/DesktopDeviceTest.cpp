#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "engine/core/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "platform/Languages.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/TestApp.h"

namespace {

using platform::DesktopDevice;
using platform::DeviceFacts;
using platform::NetworkReachability;

class DesktopDeviceTest : public ::testing::Test {
protected:
    std::string Profile(const std::string& text) {
        auto path = app.dataDir() / "profile.json";
        std::ofstream(path) << text;
        return path.string();
    }
    testing_support::TestApp app;
};

TEST_F(DesktopDeviceTest, TheShippedProfilesOverrideTheMachinesFacts) {
    DesktopDevice phone("config/devices/phone");
    const DeviceFacts& f = phone.facts();
    EXPECT_EQ(f.model, "Sample Phone X2");
    EXPECT_EQ(f.screenWidth, 2340);
    EXPECT_EQ(f.screenHeight, 1080);
    EXPECT_FLOAT_EQ(f.dpi, 420);
    EXPECT_EQ(f.safeArea, (engine::Rect{88, 0, 2164, 1080}));
    EXPECT_EQ(f.memoryMB, 6144);

    DesktopDevice lowEnd("config/devices/low-end");
    EXPECT_EQ(lowEnd.facts().language, "Spanish");
    EXPECT_EQ(lowEnd.facts().languageCode, "es");
    EXPECT_EQ(lowEnd.facts().reachability, NetworkReachability::ReachableViaCarrierDataNetwork);
    // Set only the screen size, a profile gets a safe area covering it.
    DesktopDevice tablet("config/devices/tablet");
    EXPECT_EQ(tablet.facts().safeArea, (engine::Rect{0, 0, 2048, 1536}));
    EXPECT_EQ(tablet.facts().storeReview, "sheet");
    EXPECT_EQ(phone.facts().storeReview, "completes") << "the store shows nothing by default";

    DesktopDevice russian("config/devices/region-ru");
    EXPECT_EQ(russian.facts().language, "Russian");
    EXPECT_EQ(russian.facts().country, "RU");
}

TEST_F(DesktopDeviceTest, WithoutAProfileTheScreenFollowsTheGameView) {
    DesktopDevice desktop;
    EXPECT_GT(desktop.facts().memoryMB, 0);
    EXPECT_FALSE(desktop.facts().model.empty());
    engine::Screen::Set(1024, 576, 144);
    EXPECT_EQ(desktop.facts().screenWidth, 1024);
    EXPECT_EQ(desktop.facts().safeArea, (engine::Rect{0, 0, 1024, 576}));
    EXPECT_FLOAT_EQ(desktop.facts().dpi, 144);
    engine::Screen::Set(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(DesktopDeviceTest, ABrokenProfileIsLoggedAndTheMachinesFactsStay) {
    DesktopDevice plain;
    const std::pair<std::string, const char*> broken[] = {
        {"{\"model\": \"Phone\",", "is not valid JSON"},
        {"[1, 2]", "is not a JSON object"},
        {"{\"model\": " + std::string(60000, '[') + std::string(60000, ']') + "}",
         "is nested deeper than 64 levels"},
    };
    for (const auto& [text, error] : broken) {
        SCOPED_TRACE(text.substr(0, 40));
        app.log().Clear();
        DesktopDevice device(Profile(text));
        EXPECT_EQ(device.facts().model, plain.facts().model);
        EXPECT_TRUE(app.log().Contains(error));
        EXPECT_TRUE(app.log().Contains("using this machine's facts"));
    }
    app.log().Clear();
    DesktopDevice missing("config/devices/nothing-here");
    EXPECT_EQ(missing.facts().model, plain.facts().model);
    EXPECT_TRUE(app.log().Contains("no asset named \"config/devices/nothing-here\""));
}

TEST_F(DesktopDeviceTest, BadFieldsAreSkippedOneByOne) {
    DesktopDevice device(Profile(R"({"model": "Tab", "dpi": -3, "memoryMB": "lots",
        "screenWidth": 800, "safeArea": {"x": 0}, "reachability": "Smoke signals",
        "colour": "red", "languageCode": "pt", "storeReview": "maybe"})"));
    const DeviceFacts& f = device.facts();
    EXPECT_EQ(f.storeReview, "completes");
    EXPECT_EQ(f.model, "Tab");
    EXPECT_EQ(f.screenWidth, 800);
    EXPECT_EQ(f.language, "Portuguese");
    EXPECT_GT(f.memoryMB, 0);
    EXPECT_GT(f.dpi, 0);
    for (const char* field : {"dpi", "memoryMB", "safeArea", "reachability", "storeReview"})
        EXPECT_TRUE(
            app.log().Contains(std::string("for \"") + field + "\" in the profile: skipped"))
            << field;
    EXPECT_TRUE(app.log().Contains("unknown device fact \"colour\""));
}

// Numbers beyond any device would leave the game unplayable (a drag threshold larger than the
// screen at a million dots an inch, a screen one pixel wide): each is skipped with its warning
// and the machine's fact stays.
TEST_F(DesktopDeviceTest, NumbersBeyondAnyDeviceAreSkipped) {
    DesktopDevice plain;
    const struct {
        const char* profile;
        const char* warning;
    } cases[] = {
        {R"({"dpi": 1e6})", "bad value 1000000.0 for \"dpi\""},
        {R"({"dpi": 1e308})", "for \"dpi\" in the profile: skipped"},
        {R"({"dpi": 0})", "for \"dpi\" in the profile: skipped"},
        {R"({"screenWidth": 1, "screenHeight": 100000})", "for \"screenWidth\""},
        {R"({"screenWidth": 240, "screenHeight": 16000})", "a screen of 240x16000 is no device's"},
        {R"({"safeArea": {"x": -1e308, "y": 0, "width": 1e308, "height": 10}})",
         "for \"safeArea\""},
        {R"({"memoryMB": 1})", "for \"memoryMB\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        app.log().Clear();
        DesktopDevice device(Profile(c.profile));
        const DeviceFacts& f = device.facts();
        EXPECT_TRUE(app.log().Contains(c.warning));
        EXPECT_FLOAT_EQ(f.dpi, plain.facts().dpi);
        EXPECT_EQ(f.screenWidth, plain.facts().screenWidth);
        EXPECT_EQ(f.screenHeight, plain.facts().screenHeight);
        EXPECT_EQ(f.safeArea, plain.facts().safeArea);
        EXPECT_EQ(f.memoryMB, plain.facts().memoryMB);
    }
    DesktopDevice edge(Profile(R"({"dpi": 1000, "screenWidth": 960, "screenHeight": 240})"));
    EXPECT_FLOAT_EQ(edge.facts().dpi, 1000);
    EXPECT_EQ(edge.facts().screenWidth, 960) << "the bounds themselves are a device's";
}

TEST_F(DesktopDeviceTest, LowMemoryFromTheSystemReachesListeners) {
    DesktopDevice device;
    int notices = 0;
    device.onLowMemory.Add([&] { ++notices; });
    engine::SdlBackend::onLowMemory().Invoke();
    EXPECT_EQ(notices, 1);
}

TEST(Languages, CodesAndRegionsGiveTheTablesNames) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"es", "MX", "Spanish"},
        {"pt-BR", "", "Portuguese"},
        {"ru", "", "Russian"},
        {"zh", "TW", "ChineseTraditional"},
        {"zh", "CN", "ChineseSimplified"},
        {"zh", "", "Chinese"},
        {"nb", "", "Norwegian"},
        {"xx", "", "Unknown"},
    };
    for (auto [code, country, name] : cases) {
        EXPECT_EQ(platform::Languages::NameOf(code, country), name) << code << " " << country;
    }
    EXPECT_EQ(platform::Languages::CodeOf("Russian"), "ru");
    EXPECT_EQ(platform::Languages::CodeOf("Klingon"), "");
}

}  // namespace
