#pragma once
// The current language, kept in the preferences ("Language"), and text lookups through a chain
// of fallback languages. Raises OnChangeLanguage after every change; subscribers read
// language() when called.
#include <string>
#include <unordered_map>
#include <vector>

#include "SystemLanguage.h"
#include "TextsContainer.h"
#include "engine/core/Event.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

struct FallbackLanguage {
    SystemLanguage missingLanguage;
    SystemLanguage fallbackLanguage;
};

class Localization : public Singleton<Localization> {
public:
    static constexpr const char* LANGUAGE_KEY = "Language";

    // Scene data.
    bool _reloadLanguageListOnStart = false;
    std::vector<SystemLanguage> _languages;  // selectable, in display order; never empty
    std::vector<FallbackLanguage> _fallbackLanguages;
    std::vector<std::string> textsResources{"Texts"};

    engine::Event<> OnChangeLanguage;

    SystemLanguage language() const { return _language; }
    SystemLanguage previousLanguage() const { return _previousLanguage; }
    const std::vector<SystemLanguage>& languages() const { return _languages; }

    // Not checked against languages(); the current language changes nothing.
    void SetLanguage(SystemLanguage languageCode);
    // Step through languages(), wrapping around at both ends.
    void NextLanguage() { OffsetLanguage(+1); }
    void PrevLanguage() { OffsetLanguage(-1); }
    // -1 when the language is not listed.
    int GetLanguageIdx(SystemLanguage lang) const;

    // Never fails: a missing code or language gives a text that says so.
    std::string GetText(const std::string& textCode) const { return GetText(_language, textCode); }
    std::string GetText(SystemLanguage language, const std::string& textCode) const;
    // The device's language when listed, else English (listed or not); the fallback pairs
    // serve text lookups only.
    SystemLanguage GetSystemLanguage() const;

    // Merges a further table at run time; the prefix keeps its codes apart.
    void Add(const TextAsset& file, const std::string& codePrefix);
    // Each named text resource merged in turn without prefix: the first table with a code wins.
    static TextsContainer ReadTextResources(const std::vector<std::string>& names);

protected:
    void Awake() override;

private:
    void OffsetLanguage(int offset);
    void LoadLanguage();
    // The language itself, then its fallbacks in turn, each tried once.
    std::vector<SystemLanguage> FallbackChain(SystemLanguage language) const;

    SystemLanguage _language = SystemLanguage::Unknown;
    SystemLanguage _previousLanguage = SystemLanguage::Unknown;
    TextsContainer _texts;
    std::unordered_map<SystemLanguage, SystemLanguage> _fallbackLanguagesDic;
};

}  // namespace Quillomar
