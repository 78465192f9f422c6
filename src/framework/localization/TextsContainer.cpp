/*
 * Builds a lookup from text codes to per-language texts out of CSV tables. Read turns a file into
 * ordered records, Merge adds those with new codes, and the getters search the result. The map and
 * the code list grow together in Merge, so each listed code has a map entry, which GetLanguages
 * relies on.
 */
#include "TextsContainer.h"

#include <algorithm>
#include <unordered_set>

#include "engine/util/Log.h"

namespace Quillomar {

TextsContainer::TextsContainer(const TextAsset& file) {
    Merge(file, "");
}

std::vector<std::pair<std::string, TextsContainer::LanguageTexts>> TextsContainer::Read(
    const TextAsset& file) {
    std::vector<std::pair<std::string, LanguageTexts>> records;
    std::vector<CSVReader::Line> lines = CSVReader().ReadLines(file);
    // A header alone holds no texts.
    if (lines.size() < 2) return records;

    std::vector<SystemLanguage> columns;
    // Column 0 holds the codes, so languages start at 1. One unknown language name discards the
    // whole file, not just its column.
    for (size_t i = 1; i < lines[0].size(); ++i) {
        auto language = ParseLanguage(lines[0][i]);
        if (!language) {
            engine::Log::Error("[TextContainer] ERROR at '" + file.name + "': " + lines[0][i] +
                               " is not a valid SystemLanguage value");
            return {};
        }
        columns.push_back(*language);
    }

    std::unordered_set<std::string> seen;
    for (size_t l = 1; l < lines.size(); ++l) {
        const CSVReader::Line& line = lines[l];
        // Every piece of a split is a field, so a line has at least its code.
        const std::string& code = line[0];
        // Within one file the first line of a code wins and later ones are logged; a code repeated
        // across files is dropped silently in Merge.
        if (!seen.insert(code).second) {
            engine::Log::Error("[TextContainer] ERROR: Duplicated textCode found '" + code +
                               "', ignoring CSV line");
            continue;
        }
        LanguageTexts texts;
        // A line with three fields under four languages yields two texts. The other two languages
        // are then absent for that code, not empty, and fields beyond the header are ignored.
        size_t count = std::min(line.size() - 1, columns.size());
        for (size_t i = 0; i < count; ++i) texts.emplace_back(columns[i], line[i + 1]);
        records.emplace_back(code, std::move(texts));
    }
    return records;
}

void TextsContainer::Merge(const TextAsset& file, const std::string& codePrefix) {
    for (auto& [code, texts] : Read(file)) {
        std::string key = codePrefix + code;
        // Prefix "menu_" and code "title" give "menu_title". Only a successful insertion extends
        // the list, which keeps it free of duplicates; the map has its own copy of the key by the
        // time it is moved.
        if (_texts.emplace(key, std::move(texts)).second) _codes.push_back(std::move(key));
    }
}

std::vector<SystemLanguage> TextsContainer::GetLanguages() const {
    std::vector<SystemLanguage> languages;
    if (_codes.empty()) return languages;
    for (const auto& [language, text] : _texts.at(_codes.front())) languages.push_back(language);
    return languages;
}

const std::string* TextsContainer::Find(const LanguageTexts& texts, SystemLanguage language) {
    auto it = std::find_if(texts.begin(), texts.end(),
                           [&](const auto& entry) { return entry.first == language; });
    return it == texts.end() ? nullptr : &it->second;
}

std::string TextsContainer::GetText(SystemLanguage language, const std::string& code) const {
    std::string text;
    TryGetText(language, code, text);
    return text;
}

bool TextsContainer::TryGetText(SystemLanguage language, const std::string& code,
                                std::string& text) const {
    // Clearing first keeps the caller's old text from surviving a failed lookup. The return value
    // tells a missing text from one that is empty in the table.
    text.clear();
    const LanguageTexts* texts = GetTextCodeLanguagesDictionary(code);
    const std::string* found = texts ? Find(*texts, language) : nullptr;
    if (found) text = *found;
    return found != nullptr;
}

// The pointer leads into this container and must not outlive it. Later merges leave it valid,
// since an unordered_map does not move its elements when it grows.
const TextsContainer::LanguageTexts* TextsContainer::GetTextCodeLanguagesDictionary(
    const std::string& code) const {
    auto it = _texts.find(code);
    return it == _texts.end() ? nullptr : &it->second;
}

}  // namespace Quillomar
