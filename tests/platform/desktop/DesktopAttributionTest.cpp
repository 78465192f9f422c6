/*
 * Drives DesktopAttribution on the test app's data folder and reads back the JSON lines it writes
 * there. One test steps the app's clock around the start delay. The other sets global properties
 * first, then sends an event, ad revenue and a privacy choice, and checks the three lines in that
 * order.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopAttribution.h"
#include "support/JsonLines.h"
#include "support/TestApp.h"

namespace {

using nlohmann::json;
using platform::DesktopAttribution;

class DesktopAttributionTest : public ::testing::Test {
protected:
    // Reads the file afresh on each call, so the result holds what was written up to then.
    std::vector<json> Lines() {
        return testing_support::ReadJsonLines(app.dataDir() / DesktopAttribution::kEventsFile);
    }
    testing_support::TestApp app;
};

TEST_F(DesktopAttributionTest, ReportsItselfInitializedAShortWhileAfterStart) {
    DesktopAttribution service(app.dataDir(), 1);
    EXPECT_FALSE(service.IsInitialized());
    service.Start();
    app.StepSeconds(0.9);
    EXPECT_FALSE(service.IsInitialized());
    // The delay is 1 second. Counted from the first Start it is over at 1.1 s; counted from this
    // one it would last until 1.9 s. The single line below shows that the retry writes nothing
    // either.
    service.Start();  // a retry does not start the clock again
    app.StepSeconds(0.2);
    EXPECT_TRUE(service.IsInitialized());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["type"], "start");
}

TEST_F(DesktopAttributionTest, EventsAndRevenueCarryTheGlobalProperties) {
    DesktopAttribution service(app.dataDir());
    // The last argument allows overwriting: without it a key already set keeps its value and the
    // call returns false.
    EXPECT_TRUE(service.SetGlobalProperty("version", "1.0", true));
    EXPECT_FALSE(service.SetGlobalProperty("version", "0.9", false));
    EXPECT_TRUE(service.SetGlobalProperty("version", "1.1", true));
    // With "version" these four make five, so a new key is refused even with overwriting allowed.
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(service.SetGlobalProperty("p" + std::to_string(i), "x", false));
    EXPECT_FALSE(service.SetGlobalProperty("sixth", "x", true)) << "the SDK keeps five";

    service.SendEvent("CharacterSelected", {{"Character", "3"}});
    service.AdRevenue({"Admob", "EUR", 0.002, "", "unit-7"});
    service.LimitDataSharing(true);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "CharacterSelected");
    EXPECT_EQ(lines[0]["attributes"][0]["value"], "3");
    EXPECT_EQ(lines[0]["global"]["version"], "1.1");
    EXPECT_EQ(lines[1]["type"], "ad_revenue");
    EXPECT_EQ(lines[1]["revenue"], 0.002);
    EXPECT_EQ(lines[1]["ad_unit_id"], "unit-7");
    EXPECT_FALSE(lines[1].contains("network_name")) << "empty fields are left out";
    EXPECT_EQ(lines[1]["global"].size(), 5u);
    EXPECT_EQ(lines[2]["type"], "limit_data_sharing");
    EXPECT_EQ(lines[2]["limit"], true);
}

}  // namespace
