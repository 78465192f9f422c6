/*
 * Checks Format's output against a table: repeated and reordered indexes, numbers without trailing
 * zeros, a capitalised bool, doubled braces, and placeholders that stay as written when malformed
 * or without an argument.
 */
#include <gtest/gtest.h>

#include "engine/Format.h"

namespace {

TEST(Format, FillsPlaceholdersInOrder) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {engine::Format("{0} phase started", "Candies"), "Candies phase started"},
        {engine::Format("{1}-{0}-{1}", 1, "b"), "b-1-b"},
        {engine::Format("{0} {1} {2} {3}", 2.0f, 4.0, 64.0f, 0.0015f), "2 4 64 0.0015"},
        {engine::Format("{0}", 0.1f), "0.1"},
        {engine::Format("{0} {1}", true, -3), "True -3"},
        {engine::Format("{{0}} {0}", 5), "{0} 5"},
        {engine::Format("{2} {x} {", 1), "{2} {x} {"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
