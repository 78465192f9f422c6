/*
 * Awake settles the language, reads the text tables and builds the fallback map, in that order.
 * GetText then finds the code's entry and tries the languages of the fallback chain until one has
 * a text. SetLanguage changes the language, tells the subscribers and stores the choice for the
 * next start.
 */
#include "Localization.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"
#include "platform/Device.h"

namespace Quillomar {

void Localization::Awake() {
    Singleton::Awake();
    if (_languages.empty()) {
        engine::Log::Error("[Localization.Awake] no languages listed: using English");
        _languages = {SystemLanguage::English};
    }
    // Needs a list with at least one language, because it may take the front one; the check above
    // sees to that.
    LoadLanguage();
    _texts = ReadTextResources(textsResources);
    if (_reloadLanguageListOnStart) {
        auto fromTables = _texts.GetLanguages();
        // An empty result from the tables leaves the scene's list in place, so the list never
        // becomes empty.
        if (!fromTables.empty()) _languages = std::move(fromTables);
    }
    for (const FallbackLanguage& pair : _fallbackLanguages)
        if (!_fallbackLanguagesDic.emplace(pair.missingLanguage, pair.fallbackLanguage).second)
            engine::Log::Warning("[Localization.Awake] a second fallback for {0} is ignored",
                                 LanguageName(pair.missingLanguage));
}

void Localization::LoadLanguage() {
    bool firstStart = !engine::Prefs::HasKey(LANGUAGE_KEY);
    // A stored value of another type, or a number outside the list, gives the first language.
    int stored = firstStart ? int(GetSystemLanguage()) : engine::Prefs::GetInt(LANGUAGE_KEY, -1);
    auto language = SystemLanguage(stored);
    // This also covers a first start where GetSystemLanguage answers English though it is not
    // listed. Nothing is stored here: while the key is unset, each start follows the device again.
    _language = GetLanguageIdx(language) >= 0 ? language : _languages.front();
    if (firstStart)
        engine::Log::Info(
            "[Localization.LoadLanguage] first start in {0} (device language \"{1}\")",
            LanguageName(_language), platform::Device::Get().facts().language);
}

void Localization::SetLanguage(SystemLanguage languageCode) {
    if (languageCode == _language) return;
    _previousLanguage = _language;
    _language = languageCode;
    // Both fields are set by now, but the preference is written only afterwards: a subscriber
    // reading it would still find the old number.
    OnChangeLanguage.Invoke();
    engine::Prefs::SetInt(LANGUAGE_KEY, int(languageCode));
    engine::Prefs::Save();
}

void Localization::OffsetLanguage(int offset) {
    int count = int(_languages.size());
    if (count == 0) return;
    // With 3 languages, stepping back from index 0 gives -1, which the loop lifts to 2; stepping
    // on from 2 gives 3, and 3 % 3 is 0. The loop is needed because % keeps a negative sign. An
    // unlisted current language counts as -1, so a step forward lands on the first.
    int i = GetLanguageIdx(_language) + offset;
    while (i < 0) i += count;
    SetLanguage(_languages[i % count]);
}

int Localization::GetLanguageIdx(SystemLanguage lang) const {
    auto it = std::find(_languages.begin(), _languages.end(), lang);
    return it == _languages.end() ? -1 : int(it - _languages.begin());
}

std::vector<SystemLanguage> Localization::FallbackChain(SystemLanguage language) const {
    std::vector<SystemLanguage> chain{language};
    for (auto it = _fallbackLanguagesDic.find(language); it != _fallbackLanguagesDic.end();
         it = _fallbackLanguagesDic.find(it->second)) {
        // Stops at a language already in the chain, since pairs may form a circle: A to B and B to
        // A gives A, B and ends.
        if (std::find(chain.begin(), chain.end(), it->second) != chain.end()) break;
        chain.push_back(it->second);
    }
    return chain;
}

std::string Localization::GetText(SystemLanguage language, const std::string& textCode) const {
    const TextsContainer::LanguageTexts* texts = _texts.GetTextCodeLanguagesDictionary(textCode);
    // The two failure texts differ: this one means no table has the code, the last one that the
    // code exists but no language in the chain has a text for it.
    if (!texts) return "'" + textCode + "' NOT FOUND";
    for (SystemLanguage tried : FallbackChain(language))
        if (const std::string* text = TextsContainer::Find(*texts, tried)) return *text;
    return "'" + textCode + "' not valid SystemLanguage";
}

SystemLanguage Localization::GetSystemLanguage() const {
    auto device = ParseLanguage(platform::Device::Get().facts().language);
    return device && GetLanguageIdx(*device) >= 0 ? *device : SystemLanguage::English;
}

void Localization::Add(const TextAsset& file, const std::string& codePrefix) {
    _texts.Merge(file, codePrefix);
}

TextsContainer Localization::ReadTextResources(const std::vector<std::string>& names) {
    TextsContainer texts;
    for (const std::string& name : names) {
        // The name "Texts" is looked up as "text/Texts" with the extension ".csv"; a resource that
        // does not load is skipped and the others still merge.
        auto text = engine::Resources::LoadText("text/" + name, {".csv"});
        if (text) texts.Merge({name, *text}, "");
    }
    return texts;
}

}  // namespace Quillomar
