/*
 * Start applies the sprite and then subscribes to language changes, so the first display does not
 * wait for one; OnDestroy withdraws the subscription.
 */
#include "LocalizedImage.h"

#include <algorithm>

#include "Localization.h"

namespace Quillomar {

void LocalizedImage::Start() {
    Refresh();
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &LocalizedImage::Refresh);
}

void LocalizedImage::OnDestroy() {
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &LocalizedImage::Refresh);
}

void LocalizedImage::Refresh() {
    auto* localization = Localization::Instance();
    if (!localization || !image) return;
    // If a language is listed twice, the first entry wins. An entry with a null sprite still
    // counts as a match.
    auto it = std::find_if(localizations.begin(), localizations.end(), [&](const auto& entry) {
        return entry.language == localization->language();
    });
    if (it != localizations.end()) image->SetSprite(it->sprite);
}

void LocalizedImage::Validate() const {
    Require(image, "image");
}

}  // namespace Quillomar
