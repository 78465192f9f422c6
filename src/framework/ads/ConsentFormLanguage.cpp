/*
 * Hands the consent SDK the name of Localization's current language, once at start and again
 * whenever OnChangeLanguage fires.
 */
#include "ConsentFormLanguage.h"

#include "framework/localization/Localization.h"
#include "platform/ConsentInfo.h"

namespace Quillomar {

void ConsentFormLanguage::Start() {
    auto* localization = Localization::Instance();
    if (!localization) return;
    Apply();
    localization->OnChangeLanguage.Add(this, &ConsentFormLanguage::Apply);
}

void ConsentFormLanguage::OnDestroy() {
    // Looked up again because the instance may already be gone at teardown, and then there is
    // nothing to unsubscribe from.
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &ConsentFormLanguage::Apply);
}

void ConsentFormLanguage::Apply() {
    if (auto* localization = Localization::Instance())
        platform::ConsentInfo::Get().SetLanguage(LanguageName(localization->language()));
}

}  // namespace Quillomar
