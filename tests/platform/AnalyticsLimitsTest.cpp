/*
 * Runs event names and parameter lists through AnalyticsLimits::Apply and checks the name,
 * parameters and violations that come back. A bad event name costs the whole event, which is
 * replaced by one called "error". A bad or surplus parameter costs only itself: the event keeps
 * its name, and error parameters are added after the ones that survive. The violations list counts
 * each thing refused, while the error parameters describe just the first.
 */
#include <gtest/gtest.h>

#include "platform/AnalyticsLimits.h"

namespace {

using platform::AnalyticsLimits;
using platform::EventParameter;

// Names run from p0 to p(count-1) and are valid like their values, so a violation comes from the
// event name or the count. The number in the name shows which ones were kept.
std::vector<EventParameter> Texts(int count) {
    std::vector<EventParameter> list;
    for (int i = 0; i < count; ++i) list.push_back({"p" + std::to_string(i), "v"});
    return list;
}

TEST(AnalyticsLimits, InvalidOrReservedEventNamesDropTheEventForAnErrorEvent) {
    // Code 2 marks a malformed name: empty, 41 characters long, starting with a digit or
    // underscore, or holding a space, a dash or a non-ASCII letter. Code 13 marks a well-formed
    // name that is reserved, by its prefix or as a whole.
    const std::pair<std::string, int64_t> cases[] = {
        {"", 2},
        {std::string(41, 'a'), 2},
        {"9lives", 2},
        {"_hidden", 2},
        {"two words", 2},
        {"dash-ed", 2},
        {"caf\xc3\xa9", 2},
        {"firebase_thing", 13},
        {"google_thing", 13},
        {"ga_thing", 13},
        {"first_open", 13},
        {"session_start", 13},
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        auto r = AnalyticsLimits::Apply(name, Texts(2));
        EXPECT_EQ(r.name, "error");
        // The caller's p0 and p1 are gone; these two are the code, then the refused name.
        ASSERT_EQ(r.parameters.size(), 2u);
        EXPECT_EQ(std::get<int64_t>(r.parameters[0].value), code);
        EXPECT_EQ(std::get<std::string>(r.parameters[1].value), name.substr(0, 100));
        EXPECT_EQ(r.violations.size(), 1u);
    }
    // The accepted side of the limits: one letter, exactly 40 characters, capitals, and an
    // underscore inside the name.
    for (const std::string& name : std::vector<std::string>{"a", std::string(40, 'z'),
                                                            "CharacterSelected", "ad_impression"}) {
        auto r = AnalyticsLimits::Apply(name, Texts(2));
        EXPECT_EQ(r.name, name);
        EXPECT_TRUE(r.violations.empty()) << name;
        EXPECT_EQ(r.parameters.size(), 2u);
    }
}

TEST(AnalyticsLimits, BadParametersAreDroppedAndTheFirstErrorIsReported) {
    struct Case {
        EventParameter bad;
        int64_t code;
        int64_t length;  // firebase_error_length, or -1 for none
    };
    // Code 3 is a malformed parameter name, 14 a reserved prefix, and 4 a text value over 100
    // units. Only code 4 also reports a length.
    const Case cases[] = {
        {{"", "x"}, 3, -1},
        {{"1st", "x"}, 3, -1},
        {{std::string(41, 'p'), "x"}, 3, -1},
        {{"firebase_x", "x"}, 14, -1},
        {{"ga_x", int64_t(1)}, 14, -1},
        {{"long", std::string(101, 'v')}, 4, 101},
        // 51 emoji are 51 characters but 102 UTF-16 units, as the backend counts.
        {{"emoji",
          [] {
              // Each emoji is four bytes in UTF-8, so the text has 204 bytes; expecting 102 rules
              // out counting bytes as well as counting characters.
              std::string s;
              for (int i = 0; i < 51; ++i) s += "\xf0\x9f\x98\x80";
              return s;
          }()},
         4,
         102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad.name);
        // The case stands between two good parameters, and "9" is a second bad name after it. The
        // reported value must be the case's name, not "9", even where both have code 3.
        auto r = AnalyticsLimits::Apply("ev", {{"keep", "a"}, c.bad, {"also", "b"}, {"9", "c"}});
        std::vector<std::string> names;
        for (const auto& p : r.parameters) names.push_back(p.name);
        std::vector<std::string> expected{"keep", "also", "firebase_error", "firebase_error_value"};
        if (c.length >= 0) expected.push_back("firebase_error_length");
        EXPECT_EQ(names, expected);
        EXPECT_EQ(std::get<int64_t>(r.parameters[2].value), c.code);
        EXPECT_EQ(std::get<std::string>(r.parameters[3].value), c.bad.name);
        if (c.length >= 0) {
            EXPECT_EQ(std::get<int64_t>(r.parameters[4].value), c.length);
        }
        EXPECT_EQ(r.violations.size(), 2u);  // the case and the "9"
    }
    // Each letter takes two bytes but one UTF-16 unit: 200 bytes, yet exactly 100 units, so the
    // text is kept.
    std::string spanish;
    for (int i = 0; i < 100; ++i) spanish += "\xc3\xb1";
    auto kept = AnalyticsLimits::Apply("ev", {{"t", spanish}, {"f", 1.5}, {"i", int64_t(7)}});
    EXPECT_TRUE(kept.violations.empty());
    EXPECT_EQ(kept.parameters.size(), 3u);
}

TEST(AnalyticsLimits, ParametersBeyondTwentyFiveAreDropped) {
    auto r = AnalyticsLimits::Apply("ev", Texts(27));
    // p25 and p26 are dropped, and one error parameter follows the 25 kept, so it does not count
    // against the limit. No firebase_error_value comes with it, unlike for a bad name.
    ASSERT_EQ(r.parameters.size(), 26u);
    EXPECT_EQ(r.parameters[24].name, "p24");
    EXPECT_EQ(r.parameters[25].name, "firebase_error");
    EXPECT_EQ(std::get<int64_t>(r.parameters[25].value), 5);
    EXPECT_EQ(r.violations.size(), 2u);
    EXPECT_TRUE(AnalyticsLimits::Apply("ev", Texts(25)).violations.empty());
}

}  // namespace
