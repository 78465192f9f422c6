#pragma once
// The texts of one or more tables: text code -> language -> text. Codes keep the order in
// which they were first added, and each code's languages keep their column order.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CSVReader.h"
#include "SystemLanguage.h"

namespace Quillomar {

class TextsContainer {
public:
    using LanguageTexts = std::vector<std::pair<SystemLanguage, std::string>>;

    TextsContainer() = default;
    explicit TextsContainer(const TextAsset& file);

    // Adds the file's codes, with `codePrefix` in front of each, that are not here yet; codes
    // already here keep their texts.
    void Merge(const TextAsset& file, const std::string& codePrefix);

    // The languages the first code has texts for, in column order.
    std::vector<SystemLanguage> GetLanguages() const;
    // Meant for a code and language that exist; empty otherwise.
    std::string GetText(SystemLanguage language, const std::string& code) const;
    bool TryGetText(SystemLanguage language, const std::string& code, std::string& text) const;
    int GetCodeCount() const { return int(_codes.size()); }
    const std::vector<std::string>& GetCodes() const { return _codes; }
    // None for a code that is not here.
    const LanguageTexts* GetTextCodeLanguagesDictionary(const std::string& code) const;

    // The text of one language in a code's texts; none when the code lacks it.
    static const std::string* Find(const LanguageTexts& texts, SystemLanguage language);

private:
    // The file's codes in order, each with its texts; nothing for a file with a bad header.
    static std::vector<std::pair<std::string, LanguageTexts>> Read(const TextAsset& file);

    std::unordered_map<std::string, LanguageTexts> _texts;
    std::vector<std::string> _codes;
};

}  // namespace Quillomar
