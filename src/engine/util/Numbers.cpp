/*
 * Parses float and double text through one shared template that reports overflow as an error and
 * writes the caller's value only on success.
 */
#include "Numbers.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// fast_float gives infinity without an error for a value past the type's range.
template <std::floating_point T>
std::from_chars_result Floating(const char* first, const char* last, T& value) {
    T parsed{};
    auto r = fast_float::from_chars(first, last, parsed);
    if (r.ec != std::errc{}) return {r.ptr, r.ec};
    // A digit tells overflow from a spelled-out infinity: "1e999" is out of range, while "inf" has
    // no digit and is stored as infinity.
    bool digits = std::any_of(first, r.ptr, [](char c) { return c >= '0' && c <= '9'; });
    if (std::isinf(parsed) && digits) return {r.ptr, std::errc::result_out_of_range};
    value = parsed;
    return {r.ptr, r.ec};
}

}  // namespace

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return Floating(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return Floating(first, last, value);
}

}  // namespace engine
