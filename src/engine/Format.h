#pragma once
// Composite formatting with {0}-style placeholders filled in order of the arguments.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Shortest text that reads back as the same value: 2, 64, 0.0015.
std::string ToText(float v);
std::string ToText(double v);
inline std::string ToText(bool v) { return v ? "True" : "False"; }
inline std::string ToText(std::string_view v) { return std::string(v); }
inline std::string ToText(const std::string& v) { return v; }
inline std::string ToText(const char* v) { return v ? v : ""; }
inline std::string ToText(char v) { return std::string(1, v); }
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T v) {
    return std::to_string(v);
}
template <typename T>
    requires std::is_enum_v<T>
std::string ToText(T v) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

// Fills "{N}" with args[N]; "{{" and "}}" stand for literal braces. A placeholder past the
// arguments is left as it stands.
std::string FormatList(std::string_view format, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {ToText(args)...});
}

}  // namespace engine
