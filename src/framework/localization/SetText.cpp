/*
 * Fetches a code's text in the current language, turns its written escapes into control characters
 * and hands it to a label. Awake finds the label before Start first fills it, and each language
 * change repeats the lookup.
 */
#include "SetText.h"

#include "Localization.h"

namespace Quillomar {

namespace {
// The search resumes after the inserted text, so replacements are not scanned again. `from` must
// not be empty: an empty string matches at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

void SetText::Awake() {
    if (!textComponent) textComponent = GetComponent<engine::Text>();
}

void SetText::Start() {
    CheckAndChangeText();
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &SetText::CheckAndChangeText);
}

void SetText::OnDestroy() {
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &SetText::CheckAndChangeText);
}

void SetText::SetTextCode(const std::string& code) {
    textCode = code;
    CheckAndChangeText();
}

void SetText::CheckAndChangeText() {
    if (textCode.empty()) return;
    if (auto* localization = Localization::Instance()) ApplyText(localization->GetText(textCode));
}

void SetText::ApplyText(const std::string& text) {
    std::string shown = text;
    ReplaceAll(shown, "\\n", "\n");
    ReplaceAll(shown, "\\r", "\r");
    if (textComponent) textComponent->SetText(std::move(shown));
}

}  // namespace Quillomar
