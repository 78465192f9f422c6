#pragma once
// Splits comma-separated tables: lines at CR LF, LF CR, LF or CR, fields at commas outside
// quoted text, and quotation marks trimmed from both ends of each field.
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillomar {

// A text resource: the name it was loaded by, for log lines, and its contents.
struct TextAsset {
    std::string name;
    std::string text;
};

class CSVReader {
public:
    using Line = std::vector<std::string>;
    using Value = std::variant<int, float, std::string>;
    using Record = std::map<std::string, Value>;

    CSVReader();

    // Every line of the file, empty ones included, as its trimmed fields.
    std::vector<Line> ReadLines(const TextAsset& file) const;
    // A general table: one record per line after the header, keyed by the header's fields, each
    // value an int, else a float, else text. Lines with no code in the first field are skipped.
    std::vector<Record> Read(const TextAsset& file) const;

private:
    std::vector<std::string> SplitLines(const std::string& text) const;
    std::vector<std::string> SplitFields(const std::string& line) const;
    std::string Trim(std::string_view field) const;

    std::regex _lineSplit;
    // Separates fields only outside quoted text, and is trimmed from both ends of each field.
    char _quote = '"';
};

}  // namespace Quillomar
