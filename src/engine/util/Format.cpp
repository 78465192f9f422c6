/*
 * Turns values into text and fills numbered placeholders. Arguments reach FormatList already
 * rendered, with a double beside the text when they are numbers. Apply uses that double only when
 * the placeholder carries a format it recognises, and otherwise falls back to the rendered text.
 * Malformed placeholders are copied through, not reported.
 */
#include "Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The fewest significant digits that read back as `v`. Emscripten's libc++ has no
// floating-point to_chars; there the same digits come from printf, one precision at a time.
template <typename F>
std::string Shortest(F v) {
    char buf[64];
    if constexpr (requires(char* p) { std::to_chars(p, p, v); }) {
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    } else {
        for (int digits = 1;; ++digits) {
            std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
            // Comparing as F lets a float stop early: 0.1f is done at "0.1". Seventeen digits
            // identify any double, and NaN needs its own exit because it never equals itself.
            if (F(std::strtod(buf, nullptr)) == v || digits >= 17 || !std::isfinite(v)) return buf;
        }
    }
}
}  // namespace

std::string ToText(float v) {
    return Shortest(v);
}
std::string ToText(double v) {
    return Shortest(v);
}

namespace {

std::string Fixed(double v, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxFormatDigits);
    // The first call only measures, so even a huge value with many decimals has room. The second
    // writes its NUL over the string's own terminator.
    std::string text(size_t(std::snprintf(nullptr, 0, "%.*f", decimals, v)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, v);
    return text;
}

// Thousands separated by commas: 1234.5 -> 1,234.5.
std::string Grouped(std::string text) {
    size_t start = text[0] == '-' ? 1 : 0;
    size_t end = std::min(text.find('.'), text.size());
    // Works from the right so that earlier insertions don't shift later ones: 1234567 becomes
    // 1234,567 and then 1,234,567. Starting after the sign keeps -123 from becoming -,123.
    for (size_t i = end; i > start + 3; i -= 3) text.insert(i - 3, 1, ',');
    return text;
}

// "0.0##": at least one, at most three decimals.
std::string Pattern(double v, std::string_view pattern) {
    auto dot = pattern.find('.');
    std::string_view decimals = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);
    // Only the part after the dot counts; zeros before it do not pad. With "0.0##", 2.5 is fixed
    // as 2.500 and trimmed to 2.5; with "0.##", 2 goes from 2.00 to "2." and then loses the dot.
    int min = int(std::count(decimals.begin(), decimals.end(), '0'));
    int max = int(decimals.size());
    std::string text = Fixed(v, max);
    if (max > min) {
        size_t end = text.size();
        while (int(end - text.find('.') - 1) > min && text[end - 1] == '0') --end;
        if (text[end - 1] == '.') --end;
        text.resize(end);
    }
    // A small negative such as -0.4 under "0" rounds to "-0", which is shown without its sign.
    return text == "-0" ? "0" : text;
}

std::string Apply(const FormatArg& arg, std::string_view spec) {
    if (spec.empty() || !arg.number) return arg.text;
    double v = *arg.number;
    char kind = spec[0];
    int digits = 0;
    auto rest = spec.substr(1);
    // The digits must run to the end of the format, so "F2x" is not taken for "F2".
    bool hasDigits =
        !rest.empty() && std::from_chars(rest.data(), rest.data() + rest.size(), digits).ptr ==
                             rest.data() + rest.size();
    if ((kind == 'F' || kind == 'f') && (rest.empty() || hasDigits))
        return Fixed(v, rest.empty() ? 2 : digits);
    if ((kind == 'N' || kind == 'n') && (rest.empty() || hasDigits))
        return Grouped(Fixed(v, rest.empty() ? 2 : digits));
    if ((kind == 'D' || kind == 'd') && hasDigits) {
        std::string text = std::to_string(std::llround(std::fabs(v)));
        digits = std::min(digits, kMaxFormatDigits);
        if (int(text.size()) < digits) text.insert(0, digits - text.size(), '0');
        // The sign is added after padding, so -7 under "D3" gives -007.
        return v < 0 ? "-" + text : text;
    }
    if (spec.find_first_not_of("0#.") == std::string_view::npos) return Pattern(v, spec);
    return arg.text;
}

}  // namespace

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Tested before placeholders, so "{{0}}" yields a literal {0}.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i);
            // Without a closing brace the body is empty, which fails the digit test below and
            // leaves the brace as plain text.
            auto body = format.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            auto colon = body.find(':');
            auto digits = body.substr(0, colon);
            size_t index = 0;
            auto r = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (!digits.empty() && r.ptr == digits.data() + digits.size() && index < args.size()) {
                out += Apply(args[index], colon == std::string_view::npos ? std::string_view()
                                                                          : body.substr(colon + 1));
                // The loop's increment then steps past the closing brace. The inserted text is
                // never scanned, so braces inside an argument stay as they are.
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace engine
