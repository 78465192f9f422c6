/*
 * Panel number and index in Localization's language list are the same number, which is used both
 * ways: to choose the starting panel and to switch language. An unlisted language has index -1,
 * which max turns into panel 0.
 */
#include "LanguageSelector.h"

#include <algorithm>

#include "Localization.h"

namespace Quillomar {

void LanguageSelector::Awake() {
    ScrollSelector::Awake();
    auto* localization = Localization::Instance();
    if (scroll && localization)
        scroll->startingScreen =
            std::max(0, localization->GetLanguageIdx(localization->language()));
}

void LanguageSelector::PanelCentered(int curPanel, int prevPanel) {
    auto* localization = Localization::Instance();
    if (!localization) return;
    const auto& languages = localization->languages();
    if (curPanel >= 0 && curPanel < int(languages.size()))
        localization->SetLanguage(languages[curPanel]);
}

}  // namespace Quillomar
