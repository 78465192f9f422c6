#pragma once
// The consent SDK on a desktop. The user's region comes from the device profile
// ("regulatedRegion"); a user outside a regulated region needs no consent. In one, the consent
// form asks a parent whether the game may show ads (never personalised ones); an answer that
// allows them is kept in consent.json in the data folder, as the real SDK keeps it on the device,
// so the next start does not ask again. It speaks the app's language (SetLanguage), English
// where its table has none. The sandbox profile can make the update fail with a code
// ("consent": {"updateError": 2}) or the form load fail ("formLoadFails": true).
//
// Answers come in a later frame, on the main thread. The form is drawn above the whole game and
// takes every press while it shows.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrameTicker.h"
#include "SandboxProfile.h"
#include "engine/render/Rect.h"
#include "engine/ui/ScreenLayer.h"
#include "platform/ConsentInfo.h"

namespace platform {

class DesktopConsentInfo : public ConsentInfo {
public:
    static constexpr const char* kStateFile = "consent.json";

    // An empty `dataFolder` means the preferences' folder.
    DesktopConsentInfo(const SandboxProfile& profile, std::filesystem::path dataFolder);
    ~DesktopConsentInfo() override;

    void Update(const ConsentRequestParameters& parameters, FormErrorCallback done) override;
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        return privacyOptions_;
    }
    UserConsentStatus consentStatus() const override { return status_; }
    bool CanRequestAds() const override;
    void LoadConsentForm(ConsentFormLoadCallback done) override;
    void SetLanguage(std::string_view language) override { language_ = language; }

    // The form on screen, in screen pixels, for tests and the autoplay.
    bool formShowing() const override { return layer_.up(); }
    // The choice buttons while the form shows.
    std::optional<engine::Rect> allowButton() const override;
    std::optional<engine::Rect> declineButton() const;

private:
    friend class DesktopConsentForm;

    void Show(FormErrorCallback onDismissed);
    void Answer(bool adsAllowed);
    bool Tick();
    std::filesystem::path StatePath() const;
    void ReadState();
    void WriteState() const;

    int updateError_;
    bool formLoadFails_;
    std::filesystem::path dataFolder_;
    std::string language_ = "English";
    bool answered_ = false;    // a parent has answered the form, here or at an earlier start
    bool adsAllowed_ = false;  // the parent's answer, kept across starts
    PrivacyOptionsRequirementStatus privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
    UserConsentStatus status_ = UserConsentStatus::Unknown;
    FormErrorCallback onDismissed_;
    std::shared_ptr<DesktopConsentInfo*> self_;  // cleared when destroyed, for forms kept longer
    engine::ScreenLayer layer_;
    FrameTicker ticker_;
};

}  // namespace platform
