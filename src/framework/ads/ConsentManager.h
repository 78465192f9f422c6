#pragma once
// Runs the consent flow before any ad SDK starts and passes once it ended with permission to
// request ads; the flow itself is the adapter's (one with HasConsentFlow()). It also holds the
// privacy flags every ad request depends on.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ads/AdsNetwork.h"
#include "framework/foundation/InitializableSystem.h"

namespace Quillomar {

class ConsentManager : public SingletonInitializableSystem<ConsentManager> {
public:
    // Scene data.
    engine::Ref<AdsNetwork> m_adsNetwork;
    // The start-up form waits for ManualConsentFormToInitialize().
    bool m_manualConsentShow = false;
    // The app is directed at children.
    bool m_tagForChildDirectedTreatment = false;

    bool manualConsentShow() const { return m_manualConsentShow; }
    bool allowToShowConsentForm() const { return m_allowToShowConsentForm; }
    bool tagForChildDirectedTreatment() const { return m_tagForChildDirectedTreatment; }
    bool isUserUnderGDPR() const { return m_userUnderGDPR; }
    bool isConsentFormModificationEnabled() const { return m_isConsentFormModificationEnabled; }
    // The consent SDK's answer allows ads: no consent is needed here, or a parent gave it. Not so
    // without an answer, nor after a refusal.
    bool adsConsented() const { return m_adsConsented; }
    // Ads were refused; the manager waits, without retrying, for the privacy options to allow
    // them.
    bool consentRefused() const { return m_consentRefused; }

    // A refusal: what the ads are not allowed to share is to be set without them.
    engine::Event<> OnConsentRefused;

    void UpdateConsentInfo();
    // The app's go-ahead for the start-up form.
    void ManualConsentFormToInitialize();
    // The privacy options, on the user's request.
    void ShowConsentForm();
    // The adapter reports the end of the flow: a pass, or a failure that retries it.
    void ConsentProcessEnd(bool success);
    // The consent SDK answered: ads allowed pass; a refusal is an answer too, not a failure, so
    // it is not asked again and again.
    void ConsentAnswered(bool adsAllowed);
    // No answer could be had, yet the ads may start (a publisher's misconfiguration): the user is
    // taken as under the age of consent, which also limits data sharing, and nothing is granted.
    void ConsentUnanswered();
    void SetUserUnderGDPR(bool value) { m_userUnderGDPR = value; }
    void SetConsentFormModificationEnabled() {
        m_isConsentFormModificationEnabled = m_userUnderGDPR;
    }

    void Validate() const override;

    // The flag every ad configuration and request reads. The ads start after the consent flow,
    // so the manager exists; should it not, `caller` logs it and the app counts as directed at
    // children.
    static bool IsChildDirected(std::string_view caller);

protected:
    void Initialize() override;

private:
    bool m_allowToShowConsentForm = false;
    bool m_userUnderGDPR = false;
    bool m_isConsentFormModificationEnabled = false;
    bool m_adsConsented = false;
    bool m_consentRefused = false;
};

}  // namespace Quillomar
