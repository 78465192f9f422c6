#pragma once
// Composite formatting with {0}-style placeholders filled in order of the arguments.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Shortest text that reads back as the same value: 2, 64, 0.0015.
std::string ToText(float v);
std::string ToText(double v);
inline std::string ToText(bool v) {
    return v ? "True" : "False";
}
inline std::string ToText(std::string_view v) {
    return std::string(v);
}
inline std::string ToText(const std::string& v) {
    return v;
}
inline std::string ToText(const char* v) {
    return v ? v : "";
}
inline std::string ToText(char v) {
    return std::string(1, v);
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string ToText(T v) {
    return std::to_string(v);
}
template <typename T>
requires std::is_enum_v<T> std::string ToText(T v) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

// One argument: its text, and its value when it is a number (for "{0:F1}"-style formats).
struct FormatArg {
    std::string text;
    std::optional<double> number;
};

template <typename T>
FormatArg ToFormatArg(const T& v) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        return {ToText(v), double(v)};
    else
        return {ToText(v), std::nullopt};
}

// The widest "D" width and the most decimals a format may ask for; more is taken as this many.
inline constexpr int kMaxFormatDigits = 99;

// Fills "{N}" with args[N]; "{{" and "}}" stand for literal braces. A number may carry a format
// after a colon: "F2" or "N0" (fixed decimals), "D3" (zero-padded integer), or a pattern of
// zeros and hashes such as "0", "0.0" or "0.##". A placeholder past the arguments is left as
// it stands.
std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {ToFormatArg(args)...});
}

}  // namespace engine
