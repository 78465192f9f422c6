/*
 * Connects the panel's buttons to outside pages and keeps its nested boxes sized to their texts.
 * Links and rating both go through MarkAppPausedInternally before they leave the app. Awake
 * collects the size fitters, and AdaptContentSize walks them at each opening of the popup and
 * again after a language change.
 */
#include "ParentalPanel.h"

#include <algorithm>

#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/localization/Localization.h"
#include "platform/Links.h"

namespace Quillomar {

namespace {
void MarkAppPausedInternally() {
    if (AdsManager* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
}
}  // namespace

void ParentalPanel::Awake() {
    if (moreGamesButton) moreGamesButton->onClick.Add(this, &ParentalPanel::ClickMoreGames);
    if (closeButton) closeButton->onClick.Add(this, &ParentalPanel::ClosePopup);
    // The shorter list decides: with five buttons and four addresses, the fifth button is left
    // unwired.
    size_t count = std::min(socialMediaButtons.size(), RRSS_URL.size());
    for (size_t i = 0; i < count; ++i) {
        if (!socialMediaButtons[i]) continue;
        // A button's position in the scene list is its network's enum value, so the button at
        // position 2 opens FACEBOOK. Reordering either one sends buttons to the wrong page.
        auto network = SocialMediaNetwork(i);
        socialMediaButtons[i]->onClick.Add([this, network] { OpenRRSS(network); });
    }
    if (contentSizeFitter) {
        auto fitters =
            contentSizeFitter->gameObject()->GetComponentsInChildren<engine::ContentSizeFitter>(
                true);
        // Stored in reverse, so that inner boxes get their size before the outer boxes that are
        // measured around them.
        allContentSizeFitters_.assign(fitters.rbegin(), fitters.rend());
    }
    if (popup) popup->OnOpen.Add(this, &ParentalPanel::AdaptContentSize);
}

void ParentalPanel::Start() {
    if (Localization* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &ParentalPanel::OnChangeLanguage);
}

void ParentalPanel::OnDestroy() {
    if (Localization* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &ParentalPanel::OnChangeLanguage);
    if (popup) popup->OnOpen.Remove(this, &ParentalPanel::AdaptContentSize);
}

void ParentalPanel::OnChangeLanguage() {
    StartRoutine(AdaptContentSizeLater());
}

engine::Routine ParentalPanel::AdaptContentSizeLater() {
    // The texts may not have changed yet when this listener runs, and sizes taken at once could
    // fit the old language. Two changes within the second start two routines, and the later one
    // settles the final size.
    co_await engine::Seconds(1);
    AdaptContentSize();
}

void ParentalPanel::AdaptContentSize() {
    for (auto& fitter : allContentSizeFitters_)
        if (fitter) fitter->SetLayoutVertical();
}

void ParentalPanel::OpenRRSS(SocialMediaNetwork network) {
    auto index = size_t(network);
    // A negative enum value becomes a huge size_t, so this one comparison rejects both ends of the
    // range.
    if (index < RRSS_URL.size()) OpenURL(RRSS_URL[index]);
}

void ParentalPanel::ClickRateApp() {
    // Marked first, since a listener of rateApp may take the app to the background at once.
    MarkAppPausedInternally();
    rateApp.Invoke();
}

void ParentalPanel::OpenURL(const std::string& url) {
    MarkAppPausedInternally();
    platform::Links::Get().Open(url);
}

void ParentalPanel::ClosePopup() {
    if (popup) popup->Close();
}

void ParentalPanel::Validate() const {
    Require(popup, "popup");
    Require(contentSizeFitter, "contentSizeFitter");
    Require(moreGamesButton, "moreGamesButton");
    Require(closeButton, "closeButton");
    RequireItems(socialMediaButtons, "socialMediaButtons");
}

}  // namespace Quillomar
