/*
 * Shows a built-in promotion at once and swaps in a remote one when it can. Start sets the
 * defaults, then runs Init immediately if Firebase is ready or else subscribes it to the ready
 * event. Init asks the subclass for a link and a picture address and passes them to
 * DownloadImageCached; without them the defaults stay.
 */
#include "CrossPromotionButton.h"

#include "Utilities.h"
#include "framework/events/FirebaseManager.h"
#include "framework/parental/AgeVerification.h"

namespace Quillomar::CrossPromo {

namespace {
// Strips spaces, tabs and line ends from both ends but not from the middle: " a b\n" becomes "a
// b", and blank text becomes empty.
std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void CrossPromotionButton::Validate() const {
    Require(button, "button");
    Require(image, "image");
    Require(default_sprite, "default_sprite");
}

void CrossPromotionButton::Start() {
    if (image) image->SetSprite(default_sprite);
    link = default_android_link;
    if (button) button->onClick.Add(this, &CrossPromotionButton::OpenLink);
    FirebaseManager* firebase = FirebaseManager::Instance();
    if (firebase && firebase->IsInitialized())
        Init();
    else if (firebase)
        firebase->OnInitializationPass.Add(this, &CrossPromotionButton::Init);
}

void CrossPromotionButton::OnDestroy() {
    if (FirebaseManager* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &CrossPromotionButton::Init);
    if (button) button->onClick.Remove(this, &CrossPromotionButton::OpenLink);
}

void CrossPromotionButton::Init() {
    // Init needs to run once, so it leaves the event; removing here is also reached when Start
    // called it directly.
    if (FirebaseManager* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &CrossPromotionButton::Init);
    std::string remoteLink, imgUrl;
    if (GetRemoteConfigInfo(remoteLink, imgUrl)) DownloadImageCached(remoteLink, imgUrl);
}

void CrossPromotionButton::DownloadImageCached(const std::string& remoteLink,
                                               const std::string& img_url) {
    engine::Ref<CrossPromotionButton> self = this;
    std::string trimmedLink = Trimmed(remoteLink);
    Utilities::RequestImage(
        image.get(), Trimmed(img_url), default_sprite, {},
        [self, trimmedLink] {
            // The link changes only together with a loaded picture. On failure the default picture
            // is set and the link stays as it was, so a tap does not open a game other than the
            // one shown.
            if (self) self->link = trimmedLink;
        },
        0.3f);
}

void CrossPromotionButton::OpenLink() {
    AgeVerification::OpenOutsideLink(link);
}

}  // namespace Quillomar::CrossPromo
