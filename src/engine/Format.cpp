/*
 * Turns numbers into text and fills numbered placeholders. std::to_chars gives the shortest text
 * that reads back as the same value, regardless of locale. FormatList goes over the format once,
 * so braces inside an inserted argument are not expanded.
 */
#include "Format.h"

#include <charconv>

namespace engine {

namespace {
template <typename F>
std::string Shortest(F v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string ToText(float v) { return Shortest(v); }
std::string ToText(double v) { return Shortest(v); }

std::string FormatList(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A doubled brace stands for a single one: "{{0}}" gives "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i);
            size_t index = 0;
            auto digits = format.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            auto r = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // With one argument "{0}" is replaced, while "{1}", "{x}" and "{}" stay as written.
            if (!digits.empty() && r.ptr == digits.data() + digits.size() && index < args.size()) {
                out += args[index];
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace engine
