#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/JsonLines.h"
#include "support/TestApp.h"

namespace {

using nlohmann::json;
using platform::DesktopLinks;

// Stands in for a window, so the links service hands addresses to the system.
class WindowedBackend : public engine::Backend {
public:
    double BeginFrame(double) override { return 1.0 / 60; }
    bool headless() const override { return false; }
};

class DesktopLinksTest : public ::testing::Test {
protected:
    ~DesktopLinksTest() override {
        engine::Engine::Get().SetBackend(std::make_unique<engine::HeadlessBackend>());
    }
    std::vector<json> Lines() {
        return testing_support::ReadJsonLines(app.dataDir() / DesktopLinks::kLinksFile);
    }
    DesktopLinks Service() {
        return DesktopLinks(app.dataDir(), [this](const std::string& address) {
            handed.push_back(address);
            return systemTakesIt;
        });
    }
    testing_support::TestApp app;
    std::vector<std::string> handed;  // what reached the system
    bool systemTakesIt = true;
};

TEST_F(DesktopLinksTest, InAWindowWebAndStoreAddressesReachTheSystemAndOthersAreRefused) {
    engine::Engine::Get().SetBackend(std::make_unique<WindowedBackend>());
    struct Case {
        std::string address;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://example.org/upper", true},
        {"market://details?id=com.example.game", true},
        {"https://play.google.com/store/apps/details?id=com.example.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"example.org/no-scheme", false},
        {"https://", false},
        {"", false},
    };
    DesktopLinks links = Service();
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(links.Open(c.address), c.opens);
        if (c.opens) opened.push_back(c.address);
    }
    EXPECT_EQ(handed, opened) << "a refused address never reaches the system";
    auto lines = Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(lines[i]["address"], cases[i].address);
        EXPECT_EQ(lines[i]["result"], cases[i].opens ? "opened" : "refused");
    }
    EXPECT_TRUE(app.log().Contains("[Links] open file:///etc/passwd"));
    EXPECT_TRUE(app.log().Contains("[Links] refused file:///etc/passwd"));
}

TEST_F(DesktopLinksTest, AnAddressTheSystemCannotOpenIsTracedAsFailed) {
    engine::Engine::Get().SetBackend(std::make_unique<WindowedBackend>());
    systemTakesIt = false;
    DesktopLinks links = Service();
    EXPECT_FALSE(links.Open("https://example.org"));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["result"], "failed");
}

TEST_F(DesktopLinksTest, HeadlessOpensNothingButLogsAndTracesTheRequest) {
    DesktopLinks links = Service();
    EXPECT_FALSE(links.Open("https://example.org/terms"));
    EXPECT_FALSE(links.Open("ftp://example.org/file"));
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(app.log().Contains("[Links] open https://example.org/terms"));
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["address"], "https://example.org/terms");
    EXPECT_EQ(lines[0]["result"], "headless");
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_EQ(lines[1]["result"], "refused") << "the same schemes are refused without a window";
}

TEST_F(DesktopLinksTest, TheInstalledServiceWritesToTheDataFolder) {
    platform::Links::Get().Open("https://example.org/installed");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["address"], "https://example.org/installed");
}

}  // namespace
