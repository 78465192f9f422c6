#include "SetText.h"

#include "Localization.h"

namespace Quillomar {

namespace {
// GCC 12 reports an impossible overlap in the std::string::replace it inlines here (-Wrestrict,
// its known false positive on std::string); the copy is within bounds.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
#pragma GCC diagnostic pop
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
