/*
 * Forwards each call to the Localization singleton, which is looked up every time rather than
 * kept; without it the call does nothing.
 */
#include "SetLanguageCallbacks.h"

#include "Localization.h"

namespace Quillomar {

void SetLanguageCallbacks::PrevLanguage() {
    if (auto* localization = Localization::Instance()) localization->PrevLanguage();
}

void SetLanguageCallbacks::NextLanguage() {
    if (auto* localization = Localization::Instance()) localization->NextLanguage();
}

void SetLanguageCallbacks::SetLanguage(SystemLanguage language) {
    if (auto* localization = Localization::Instance()) localization->SetLanguage(language);
}

}  // namespace Quillomar
