/*
 * Compares formatted strings with the expected text, first for the placeholder syntax and number
 * formats, then for oversized widths and precisions.
 */
#include <gtest/gtest.h>

#include "engine/util/Format.h"

namespace {

// An index may be repeated or out of order. A placeholder without a matching argument, a name in
// braces or a lone brace stays as written, and a number format on text is ignored. In "0.0#" the #
// digit appears when it is needed: 3.14159 gives 3.14.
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
        {engine::Format("{0:0}%", 42.6f), "43%"},
        {engine::Format("{0:F1} {0:F0} {0:0.0#}", 3.14159), "3.1 3 3.14"},
        {engine::Format("{0:0.##} {1:0.##}", 2.0, 2.5), "2 2.5"},
        {engine::Format("{0:N0} {1:N2}", 1234567, -1234.5), "1,234,567 -1,234.50"},
        {engine::Format("{0:D3} {1:F1}", 7, "text"), "007 text"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// A text table is data: an absurd width or precision must not allocate without bound.
TEST(Format, CapsWidthsAndPrecisions) {
    const std::string zeros(engine::kMaxFormatDigits, '0');
    struct Case {
        std::string got, want;
    };
    // For D the limit covers the whole number, so one zero gives way to the 7; for F and N it
    // covers the decimals after the point. Optional # digits add nothing, so 1.5 stays 1.5.
    const Case cases[] = {
        {engine::Format("{0:D100000000}", 7), zeros.substr(1) + "7"},
        {engine::Format("{0:F100000000}", 1), "1." + zeros},
        {engine::Format("{0:N100000000}", 1000), "1,000." + zeros},
        {engine::Format("{0:0." + std::string(100000, '0') + "}", 1), "1." + zeros},
        {engine::Format("{0:0." + std::string(100000, '#') + "}", 1.5), "1.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
