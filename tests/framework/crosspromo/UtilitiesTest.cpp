/*
 * Exercises the helpers behind the promotion links and tiles: taking a URL apart and rebuilding it
 * with campaign parameters, judging whether a URL can be used, and choosing store pages, captions,
 * languages and colours. Most cases are tables of input and expected result. The language test
 * also swaps the platform device, which is shared state, and resets it at the end.
 */
#include <gtest/gtest.h>

#include "framework/crosspromo/CrossPromoGameInfo.h"
#include "framework/crosspromo/Utilities.h"
#include "platform/Device.h"
#include "platform/NullDevice.h"

namespace {

using Quillomar::CrossPromo::CrossPromoGameInfo;
using Quillomar::CrossPromo::LanguageCode;
using Quillomar::CrossPromo::QuillomarAccounts;
using Quillomar::CrossPromo::UrlParams;
using Quillomar::CrossPromo::Utilities;

TEST(CrossPromoUrls, AddingParametersReplacesInPlaceAppendsAndEscapes) {
    // The query is split into ordered pairs, the added ones overwrite a value in place or go to
    // the end, and the whole is then encoded anew. In `My Game & Co/ñ` blanks become `+`, `&`
    // becomes `%26`, `/` becomes `%2F`, and `ñ` becomes its two UTF-8 bytes, `%C3%B1`.
    struct Case {
        const char* url;
        UrlParams added;
        const char* expected;
    } cases[] = {
        {"https://s.example/app",
         {{"pcn", "CP_BNR.Dentist"}},
         "https://s.example/app?pcn=CP_BNR.Dentist"},
        {"https://s.example/app?a=1&pcn=old&b=2",
         {{"pcn", "CP_STR.Dentist"}},
         "https://s.example/app?a=1&pcn=CP_STR.Dentist&b=2"},
        {"https://s.example/app?a=1",
         {{"pscn", "StoreButton"}},
         "https://s.example/app?a=1&pscn=StoreButton"},
        {"https://s.example/app",
         {{"pcn", "My Game & Co/ñ"}},
         "https://s.example/app?pcn=My+Game+%26+Co%2F%C3%B1"},
        // Values already in the URL are escaped again as they stand.
        {"https://s.example/app?q=a%20b", {}, "https://s.example/app?q=a%2520b"},
        // Only the text up to a second "?" is the query.
        {"https://s.example/app?a=1?b=2", {{"c", "3"}}, "https://s.example/app?a=1&c=3"},
        // A repeated key keeps its first place and value; a piece without "=" gets an empty one.
        {"https://s.example/app?a=1&a=2&flag", {{"a", "9"}}, "https://s.example/app?a=9&flag="},
        {"https://s.example/app?", {{"pcn", "x"}}, "https://s.example/app?pcn=x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::AddParamsToURL(c.url, c.added), c.expected) << c.url;
}

TEST(CrossPromoUrls, QueryPartsAndValidity) {
    EXPECT_EQ(Utilities::GetNonParamsURL("https://s.example/a?b=1"), "https://s.example/a");
    EXPECT_EQ(Utilities::GetNonParamsURL("https://s.example/a"), "https://s.example/a");
    // A URL without `?` yields an empty list rather than an error.
    EXPECT_TRUE(Utilities::GetURLParams("https://s.example/a").empty());
    EXPECT_EQ(Utilities::GetURLParams("https://s.example/a?x=1&y=2"),
              (UrlParams{{"x", "1"}, {"y", "2"}}));
    // Upper-case schemes are accepted. The invalid list below covers other schemes, relative
    // addresses, a missing host and a blank inside the address.
    for (const char* valid : {"https://s.example/a", "http://s.example", "HTTPS://S.EXAMPLE/x?y=1"})
        EXPECT_TRUE(Utilities::CheckValidURL(valid)) << valid;
    for (const char* invalid :
         {"", "ftp://s.example/a", "/relative/path", "s.example/a", "https://", "https:///path",
          "https://s.example/a b", "javascript://alert(1)"})
        EXPECT_FALSE(Utilities::CheckValidURL(invalid)) << invalid;
}

TEST(CrossPromoUtilities, DeveloperPagesAndCaptions) {
    std::string lumera = Utilities::GetStoreURL(QuillomarAccounts::LUMERA_GAMES);
    std::string zantorra = Utilities::GetStoreURL(QuillomarAccounts::ZANTORRA_GAMES);
    std::string orbeno = Utilities::GetStoreURL(QuillomarAccounts::ORBENO);
    EXPECT_NE(lumera, orbeno);
    EXPECT_NE(zantorra, orbeno);
    // An account number outside the named ones gets the ORBENO page, so there is a usable link for
    // it too.
    EXPECT_EQ(Utilities::GetStoreURL(QuillomarAccounts(7)), orbeno);
    for (const auto& url : {lumera, zantorra, orbeno}) EXPECT_TRUE(Utilities::CheckValidURL(url));
    EXPECT_EQ(Utilities::MoreGamesCaption(LanguageCode::RU), "Больше Игр");
    // A language without a caption of its own gets the English one.
    EXPECT_EQ(Utilities::MoreGamesCaption(LanguageCode(42)), "More Games");
}

// The device's language name decides, first match in the Part's order; anything else is English.
TEST(CrossPromoUtilities, SystemLanguageFromTheDevice) {
    // Reports one chosen set of facts. `facts()` returns a reference to its own member, so the
    // device has to stay installed while anyone reads it.
    struct FixedDevice : platform::Device {
        platform::DeviceFacts f;
        const platform::DeviceFacts& facts() const override { return f; }
    };
    struct Case {
        const char* language;
        LanguageCode expected;
    } cases[] = {{"Spanish", LanguageCode::ES},    {"Portuguese", LanguageCode::PT},
                 {"Indonesian", LanguageCode::ID}, {"Japanese", LanguageCode::EN},
                 {"Unknown", LanguageCode::EN},    {"English", LanguageCode::EN}};
    for (const auto& c : cases) {
        // A new device is needed each time round, because `Set` takes ownership of the old one.
        auto device = std::make_unique<FixedDevice>();
        device->f.language = c.language;
        platform::Device::Set(std::move(device));
        EXPECT_EQ(Utilities::GetSystemLanguage(), c.expected) << c.language;
        // An exact code is answered without regard to the device, so the result is German under
        // every system language in the table.
        EXPECT_EQ(Utilities::GetLanguageCodeFromString("DE"), LanguageCode::DE);
        EXPECT_EQ(Utilities::GetLanguageCodeFromString("de"), c.expected) << "not exact: system";
    }
    // Removes the last device, so that its language doesn't reach later tests.
    platform::Device::Set(nullptr);
}

TEST(CrossPromoUtilities, TileColours) {
    // With an alpha pair, `80` is 128 of 255, about 0.502; in the short form each digit is
    // doubled, so `#00F` reads as `#0000FF`. A wrong digit, a missing `#` or a wrong length gives
    // all zeros, alpha included.
    struct Case {
        const char* text;
        engine::Color expected;
    } cases[] = {
        {"#FF0000", {1, 0, 0, 1}}, {"#00ff0080", {0, 1, 0, 128 / 255.f}},
        {"#00F", {0, 0, 1, 1}},    {"white", {1, 1, 1, 1}},
        {"#GG0000", {0, 0, 0, 0}}, {"FF0000", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},        {"#12345", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        engine::Color got = CrossPromoGameInfo::ParseColor(c.text);
        // The tolerance is smaller than one step of 1/255, about 0.0039, so a channel that is off
        // by a single level still fails.
        EXPECT_NEAR(got.r, c.expected.r, 1e-3) << c.text;
        EXPECT_NEAR(got.g, c.expected.g, 1e-3) << c.text;
        EXPECT_NEAR(got.b, c.expected.b, 1e-3) << c.text;
        EXPECT_NEAR(got.a, c.expected.a, 1e-3) << c.text;
    }
}

}  // namespace
