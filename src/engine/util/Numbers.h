#pragma once
// Number parsing that reads the same on every standard library: libc++ has no floating-point
// std::from_chars, so floats go through fast_float and integers through the standard.
#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

namespace engine {

// The floating-point half of FromChars.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// std::from_chars, base 10 and the general float format: no sign but '-', no spaces, no
// locale. A float too large for its type is result_out_of_range, as in the standard.
template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if constexpr (std::floating_point<T>)
        return FloatFromChars(first, last, value);
    else
        return std::from_chars(first, last, value);
}

// The whole text as one number, or none.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

// The whole text as a finite number into `out` (left as it was otherwise): "nan" or "inf"
// seconds would never come.
template <typename T>
bool ParseFinite(std::string_view text, T& out) {
    std::optional<T> value = ParseNumber<T>(text);
    if constexpr (std::floating_point<T>)
        if (value && !std::isfinite(*value)) return false;
    if (value) out = *value;
    return value.has_value();
}

}  // namespace engine
