#include "CSVReader.h"

#include <algorithm>

#include "engine/util/Numbers.h"

namespace Quillomar {

namespace {

// Every piece between matches, the empty ones and the last one included.
std::vector<std::string> Split(const std::string& text, const std::regex& separator) {
    std::vector<std::string> pieces;
    auto start = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), separator), end; it != end; ++it) {
        pieces.emplace_back(start, (*it)[0].first);
        start = (*it)[0].second;
    }
    pieces.emplace_back(start, text.cend());
    return pieces;
}

std::string_view StripSpaces(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// The whole text as a number of type T, with the surrounding spaces and a leading plus sign
// that the invariant number styles allow.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    text = StripSpaces(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    std::optional<T> value = engine::ParseNumber<T>(text);
    if (value) out = *value;
    return value.has_value();
}

CSVReader::Value Parse(std::string text) {
    int i = 0;
    if (ParseNumber(text, i)) return i;
    float f = 0;
    // Only digits make a number: from_chars would take "inf" and "nan" too.
    if (text.find_first_of("0123456789") != std::string::npos && ParseNumber(text, f)) return f;
    return text;
}

}  // namespace

CSVReader::CSVReader() : _lineSplit("\r\n|\n\r|\n|\r") {}

std::vector<std::string> CSVReader::SplitLines(const std::string& text) const {
    return Split(text, _lineSplit);
}

// A comma separates fields when an even number of quotation marks follows it on the line (the
// expression ,(?=(?:(?:[^"]*"){2})*[^"]*$)). Counted in one pass from the end: the standard
// regex engine recurses once per character there and overflows the stack on a long line.
std::vector<std::string> CSVReader::SplitFields(const std::string& line) const {
    std::vector<std::string> fields;
    size_t end = line.size();
    bool evenQuotesAfter = true;
    for (size_t i = line.size(); i-- > 0;) {
        if (line[i] == _quote) {
            evenQuotesAfter = !evenQuotesAfter;
        } else if (line[i] == ',' && evenQuotesAfter) {
            fields.push_back(line.substr(i + 1, end - i - 1));
            end = i;
        }
    }
    fields.push_back(line.substr(0, end));
    std::reverse(fields.begin(), fields.end());
    return fields;
}

std::string CSVReader::Trim(std::string_view field) const {
    size_t first = field.find_first_not_of(_quote);
    if (first == std::string_view::npos) return {};
    return std::string(field.substr(first, field.find_last_not_of(_quote) - first + 1));
}

std::vector<CSVReader::Line> CSVReader::ReadLines(const TextAsset& file) const {
    std::vector<Line> lines;
    for (const std::string& text : SplitLines(file.text)) {
        Line& line = lines.emplace_back();
        for (const std::string& field : SplitFields(text)) line.push_back(Trim(field));
    }
    return lines;
}

std::vector<CSVReader::Record> CSVReader::Read(const TextAsset& file) const {
    std::vector<Record> records;
    std::vector<std::string> lines = SplitLines(file.text);
    if (lines.size() <= 1) return records;
    std::vector<std::string> header = SplitFields(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields = SplitFields(lines[i]);
        if (fields.empty() || fields[0].empty()) continue;
        Record& record = records.emplace_back();
        for (size_t j = 0; j < fields.size() && j < header.size(); ++j)
            record[header[j]] = Parse(Trim(fields[j]));
    }
    return records;
}

}  // namespace Quillomar
