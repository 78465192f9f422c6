/*
 * Feeds ParseJson sound, deeply nested, broken and NUL-bearing texts. Each call gives either a
 * value or nothing plus a reason in the error string, and the tests tell refusals apart by how
 * that reason starts. Sizes go far past the limits, so the bounds on depth and on error length are
 * both put to use.
 */
#include <gtest/gtest.h>

#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// Nested(3) is "[[[]]]": the innermost pair is empty and counts as a level, so
// Nested(kMaxJsonDepth) sits exactly on the limit.
std::string Nested(int levels, char open = '[', char close = ']') {
    return std::string(size_t(levels), open) + std::string(size_t(levels), close);
}

TEST(JsonTest, NestingIsBoundedAndEverythingShallowerIsRead) {
    const struct {
        std::string text;
        const char* error;  // nullptr: read
    } cases[] = {
        {R"({"a": [1, {"b": null}], "c": "d"})", nullptr},
        {Nested(kMaxJsonDepth), nullptr},
        {Nested(kMaxJsonDepth + 1), "nested deeper than 64 levels"},
        {Nested(60000), "nested deeper than 64 levels"},
        {"{\"a\":" + Nested(60000) + "}", "nested deeper than 64 levels"},
        {std::string(60000, '['), "not valid JSON: "},
        {"{\"a\": ", "not valid JSON: "},
        {"", "not valid JSON: "},
    };
    // 60000 openers without closers count as invalid, while the same depth properly closed counts
    // as too deep.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        auto value = ParseJson(c.text, error);
        if (!c.error) {
            ASSERT_TRUE(value) << error;
            // Compared with the library's own parse, so the depth check may not alter what is
            // read.
            EXPECT_EQ(*value, nlohmann::json::parse(c.text));
        } else {
            EXPECT_FALSE(value);
            EXPECT_TRUE(error.starts_with(c.error)) << error;
        }
    }
}

// The parser underneath ends a text at a NUL byte; the whole text is JSON or nothing is.
TEST(JsonTest, ANulByteAnywhereRefusesTheText) {
    using namespace std::string_literals;
    // The s suffix keeps each literal's full length. Without it the first text would end at its
    // NUL and be valid JSON.
    for (const std::string& text :
         {"{\"adsAllowed\":true}\0garbage"s, "{\"a\":1}\0"s, "\0{\"a\":1}"s, "[1,\0 2]"s}) {
        SCOPED_TRACE(testing::PrintToString(text));
        std::string error;
        EXPECT_FALSE(ParseJson(text, error));
        EXPECT_TRUE(error.starts_with("not valid JSON: ")) << error;
    }
    std::string error;
    // The raw string holds a backslash and "u0000", so no NUL byte is in the text itself.
    EXPECT_TRUE(ParseJson(R"({"a": "\u0000"})", error))
        << "an escaped NUL is a character: " << error;
}

// The parser quotes the text it stopped at; a hostile one must not reach the log whole.
TEST(JsonTest, TheErrorQuotesALongTextCut) {
    std::string error;
    EXPECT_FALSE(ParseJson("\"" + std::string(100000, 'a'), error));
    // Twice the shown length leaves room for the parser's own words around the cut quote.
    EXPECT_LT(error.size(), 2 * Log::kShownBytes) << error.substr(0, 300);
    EXPECT_TRUE(error.ends_with("more bytes)")) << error.substr(0, 300);
}

}  // namespace
}  // namespace engine
