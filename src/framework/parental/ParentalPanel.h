#pragma once
// The parents' area: a popup with the publisher's outside pages (store developer page, web
// site, privacy policy, social networks) and rating. Every way out marks the coming absence
// as the app's own doing first, so the return shows no app-open ad. Its boxes size themselves
// to their texts, and settle again one second after the language changes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "framework/popups/Popup.h"

namespace Quillomar {

class ParentalPanel : public engine::Component {
public:
    enum class SocialMediaNetwork : int32_t {
        INSTAGRAM = 0,
        TIKTOK = 1,
        FACEBOOK = 2,
        TWITTER = 3
    };
    static constexpr size_t kSocialNetworks = 4;

    // Scene data. The addresses are the deployment's, from the packaged publisher document.
    engine::Ref<Popup> popup;
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
    engine::Ref<engine::Button> moreGamesButton;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::Button>> socialMediaButtons;
    std::string URL_MORE_Android;
    std::string URL_MORE_IOS;
    std::string URL_ORBENO;
    std::string URL_PRIVACY;
    std::array<std::string, kSocialNetworks> RRSS_URL;
    // What rating does once the app is marked paused: the store's review flow.
    engine::Event<> rateApp;
    void Validate() const override;

    // Deepest first, collected when created.
    const std::vector<engine::Ref<engine::ContentSizeFitter>>& allContentSizeFitters() const {
        return allContentSizeFitters_;
    }
    const std::string& URL_MOREGAMES() const { return URL_MORE_Android; }

    void ClickMoreGames() { OpenURL(URL_MOREGAMES()); }
    void OpenRRSS(SocialMediaNetwork network);
    void OpenOrbeno() { OpenURL(URL_ORBENO); }
    void OpenPrivacy() { OpenURL(URL_PRIVACY); }
    void ClickRateApp();
    void AdaptContentSize();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OpenURL(const std::string& url);
    void ClosePopup();
    void OnChangeLanguage();
    engine::Routine AdaptContentSizeLater();

    std::vector<engine::Ref<engine::ContentSizeFitter>> allContentSizeFitters_;
};

}  // namespace Quillomar
