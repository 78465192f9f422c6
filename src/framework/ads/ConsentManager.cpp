/*
 * Starts the adapter's consent flow and turns its outcome into this system's initialization
 * result. Initialize hands over to the adapter, and the outcome comes back through
 * ConsentAnswered, ConsentUnanswered or ConsentProcessEnd. The first two also record the consent
 * flags before they report.
 */
#include "ConsentManager.h"

#include "engine/util/Log.h"

namespace Quillomar {

using engine::Log;

bool ConsentManager::IsChildDirected(std::string_view caller) {
    const ConsentManager* consent = Instance();
    if (!consent) {
        Log::Warning("[{0}] no ConsentManager: requests are child-directed", caller);
        return true;
    }
    return consent->tagForChildDirectedTreatment();
}

void ConsentManager::Initialize() {
    UpdateConsentInfo();
}

void ConsentManager::UpdateConsentInfo() {
    // Without an adapter no consent can be asked for, so no ads may start.
    if (!m_adsNetwork) {
        Log::Error("[ConsentManager.UpdateConsentInfo] no ads network to run the consent flow");
        ConsentProcessEnd(false);
        return;
    }
    m_adsNetwork->UpdateConsentInfo();
}

void ConsentManager::ManualConsentFormToInitialize() {
    Log::Info("[ConsentManager] Manual Consent Initialization");
    // Set before the adapter is called, so an adapter that checks allowToShowConsentForm() during
    // the call already sees the go-ahead.
    m_allowToShowConsentForm = true;
    if (m_adsNetwork) m_adsNetwork->ManualConsentFormToInitialize();
}

void ConsentManager::ShowConsentForm() {
    if (m_adsNetwork) m_adsNetwork->ShowConsentForm();
}

void ConsentManager::ConsentProcessEnd(bool success) {
    if (success)
        InitializationPass();
    else
        InitializationFail();
}

void ConsentManager::ConsentAnswered(bool adsAllowed) {
    m_adsConsented = adsAllowed;
    m_consentRefused = !adsAllowed;
    if (adsAllowed) {
        ConsentProcessEnd(true);
        return;
    }
    // Neither a pass nor a failure is reported here, so initialization stays open; a later
    // ConsentAnswered(true) clears the refusal and passes.
    Log::Info(
        "[ConsentManager.ConsentAnswered] ads are not allowed: none until the privacy "
        "options allow them");
    OnConsentRefused.Invoke();
}

// Initialization passes although adsConsented() stays false, so a pass alone does not prove
// consent.
void ConsentManager::ConsentUnanswered() {
    m_adsConsented = false;
    m_userUnderGDPR = true;
    ConsentProcessEnd(true);
}

void ConsentManager::Validate() const {
    Require(m_adsNetwork, "m_adsNetwork");
}

}  // namespace Quillomar
