/*
 * Looks up a text in a fixed language once, in Start, so it needs no subscription to language
 * changes.
 */
#include "NativeLanguageName.h"

#include "Localization.h"

namespace Quillomar {

void NativeLanguageName::Start() {
    if (!textComponent) textComponent = GetComponent<engine::Text>();
    if (auto* localization = Localization::Instance(); localization && textComponent)
        textComponent->SetText(localization->GetText(language, textCode));
}

}  // namespace Quillomar
