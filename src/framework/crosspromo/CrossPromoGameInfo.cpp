/*
 * Turns colour text into colour components: a known name is looked up first, then hexadecimal
 * digits are read.
 */
#include "CrossPromoGameInfo.h"

#include <cctype>
#include <map>

namespace Quillomar::CrossPromo {

namespace {

// Accepts both letter cases; -1 marks any other character. The cast matters because tolower is
// undefined for negative values other than EOF.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower((unsigned char)c));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

engine::Color CrossPromoGameInfo::ParseColor(std::string_view text) {
    static const std::map<std::string_view, engine::Color> kNames{
        {"white", engine::Color::white()},
        {"black", engine::Color::black()},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
    };
    if (auto it = kNames.find(text); it != kNames.end()) return it->second;
    const engine::Color none{0, 0, 0, 0};
    if (text.empty() || text[0] != '#') return none;
    std::string_view digits = text.substr(1);
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return none;
    size_t width = n <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three components.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (size_t j = 0; j < width; ++j) {
            int d = HexDigit(digits[i * width + j]);
            if (d < 0) return none;
            value = value * 16 + d;
        }
        // Multiplying by 17 repeats the digit, as in F to FF. "#F80" gives 255, 136 and 0, so
        // about 1, 0.53 and 0.
        parts[i] = width == 1 ? float(value * 17) / 255 : float(value) / 255;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace Quillomar::CrossPromo
